#pragma once

#include "engine/Node.h"

namespace engine {

/// A rectangle of one colour. Without a size it covers the whole screen, wherever its parents stand and
/// however they are scaled.
class ColorLayer : public Node {
public:
    /// The colour's alpha becomes the layer's opacity.
    explicit ColorLayer(Color color = {}) { setFill(color); }

    void configure(Attributes& attributes) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void setFill(Color color);

    Color _fill;
};

}  // namespace engine
