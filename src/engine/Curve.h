#pragma once

#include "engine/Node.h"

namespace engine {

/// A smooth band with round ends through points of the node's space, in the node's colour. The band does not
/// overlap itself, so a colour with alpha looks even.
class Curve : public Node {
public:
    explicit Curve(float width = 14) : _fWidth(width) {}

    void setPoints(std::vector<Vec2> points);
    /// The quadratic Bezier curve, as `pieces` straight pieces.
    void setQuadratic(Vec2 start, Vec2 control, Vec2 end, int pieces);
    void clear() { _tPoints.clear(); }
    const std::vector<Vec2>& getPoints() const { return _tPoints; }

    void configure(Attributes& attributes) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::vector<Vec2> _tPoints;
    float _fWidth;
};

}  // namespace engine
