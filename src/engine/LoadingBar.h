#pragma once

#include "engine/Sprite.h"

namespace engine {

/// A picture stretched from the left over a share of the node's width.
class LoadingBar : public Sprite {
public:
    float getPercent() const { return _fPercent; }
    /// Held between 0 and 100.
    void setPercent(float percent);

    void configure(Attributes& attributes) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float _fPercent = 100;
};

}  // namespace engine
