#pragma once

#include "engine/Node.h"

namespace engine {

/// Draws its children as one picture, out of which a `Holes` among them can cut.
class Mask : public Node {
protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;
};

/// Inside a `Mask`: its children are not shown, but take away what the mask has drawn before them, as far as
/// they are opaque.
class Holes : public Node {
protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
