#pragma once

#include <optional>

#include "screen/Node.h"

namespace glyphora {

/// Draws a quadratic curve as a smooth band with round ends, in the node's colour. The band grows faint
/// where it meets a tile, so that the letter stays readable.
class BezierNode : public engine::Node {
public:
    struct Curve {
        Vec2 start;
        Vec2 control;
        Vec2 end;
        bool endsOnTile = false;
    };

    BezierNode() { setName("BezierNode"); }

    /// Nothing is drawn without one.
    std::optional<Curve> curve;

private:
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;
};

}  // namespace glyphora
