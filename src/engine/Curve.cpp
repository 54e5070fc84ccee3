/*
 * Turns a line of points into one triangle mesh with round ends and soft edges. The setters store
 * the points without near duplicates; draw then walks them forward and back, laying spokes from
 * the middle line out to the edge, and joins each spoke to the next. The mesh is built anew on
 * each draw, as the width of its soft edge depends on the scale on screen.
 */
#include "engine/Curve.h"

#include <algorithm>

#include "engine/Attributes.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

constexpr int kEndPieces = 10;
constexpr float kShortestPiece = 0.05f;
/// The edge fades out over this many pixels.
constexpr float kFringe = 1.3f;

/// From a point of the middle line out to the edge.
struct Spoke {
    Vec2 point;
    Vec2 direction;
};

/// Goes along the left of the points and round their end.
void addSide(std::vector<Spoke>& spokes, const std::vector<Vec2>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from the neighbour before to the neighbour after; an end
        // point stands in for the one it lacks. If the two coincide, the spoke falls back to (0,
        // 1), which avoids a division by zero.
        const Vec2 way = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
        const float length = way.length();
        spokes.push_back({points[i], length > 0 ? Vec2{-way.y, way.x} / length : Vec2{0, 1}});
    }
    const Spoke last = spokes.back();
    // Nine spokes in steps of 18 degrees turn the last one clockwise round the end. The one at 180
    // degrees is left out, as it is the first spoke of the other side.
    for (int piece = 1; piece < kEndPieces; ++piece) {
        const Transform turn = Transform::place({}, 180.f * piece / kEndPieces, {1, 1});
        spokes.push_back({last.point, turn.apply(last.direction)});
    }
}

}  // namespace

void Curve::setPoints(std::vector<Vec2> points) {
    const auto coincide = [](Vec2 first, Vec2 second) { return (first - second).length() < kShortestPiece; };
    // std::unique compares with the last point kept: of 0, 0.03 and 0.06 along a line, 0 and 0.06
    // stay.
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    _tPoints = std::move(points);
}

void Curve::setQuadratic(Vec2 start, Vec2 control, Vec2 end, int pieces) {
    std::vector<Vec2> points{start};
    // With no pieces only the start is stored, and draw shows nothing.
    for (int piece = 1; piece <= pieces; ++piece) {
        const float t = static_cast<float>(piece) / static_cast<float>(pieces);
        points.push_back(start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
    }
    setPoints(std::move(points));
}

void Curve::configure(Attributes& attributes) {
    constexpr int kPieces = 24;
    Node::configure(attributes);
    if (auto width = attributes.number("width")) _fWidth = *width;
    if (auto n = attributes.numbers("points", 6))
        setQuadratic({(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}, {(*n)[4], (*n)[5]}, kPieces);
}

void Curve::draw(Renderer& renderer, const DrawState& state) {
    const float pixelsPerUnit =
        renderer.pixelsPerPoint() * Vec2{state.transform.a, state.transform.b}.length();
    if (_tPoints.size() < 2 || pixelsPerUnit <= 0) return;
    std::vector<Spoke> spokes;
    addSide(spokes, _tPoints);
    addSide(spokes, {_tPoints.rbegin(), _tPoints.rend()});

    // The fringe straddles the nominal edge: at 2 pixels per unit and width 14 it is 0.65 wide, so
    // the band is solid to 6.675 from the middle and clear at 7.325. The cap at the width keeps
    // the solid part from going negative.
    const float fringe = std::min(kFringe / pixelsPerUnit, _fWidth);
    std::vector<platform::Vertex> vertices;
    std::vector<int> indices;
    const int count = 3 * static_cast<int>(spokes.size());
    for (const auto& [point, direction] : spokes) {
        const int first = static_cast<int>(vertices.size());
        vertices.push_back({point});
        vertices.push_back({point + direction * ((_fWidth - fringe) / 2)});
        vertices.push_back({point + direction * ((_fWidth + fringe) / 2), {.a = 0}});
        // Corners 0 to 2 belong to this spoke and 3 to 5 to the next: two triangles fill the solid
        // part and two the fringe. The remainder by count leads the last spoke back to the first.
        for (const int corner : {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4})
            indices.push_back((first + corner) % count);
    }
    renderer.drawMesh(state, nullptr, vertices, indices);
}

}  // namespace engine
