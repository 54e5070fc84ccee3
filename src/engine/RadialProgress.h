#pragma once

#include "engine/LoadingBar.h"

namespace engine {

/// Shows a share of its picture, clockwise from the top, as the hand of a clock would sweep it.
class RadialProgress : public LoadingBar {
protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
