#include "board/BezierNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Renderer.h"

namespace glyphora {
namespace {

constexpr int kCurvePieces = 32;
constexpr int kCapPieces = 5;
/// In radians, between two spokes.
constexpr float kLargestTurn = 0.1f;

/// The band from its middle outward: the colour, a soft edge, and a shade that sets it off from light tiles.
struct Ring {
    float radius;
    Color color;
    float faintest;  ///< The share of its opacity that is left over a letter.
};
constexpr Ring kRings[] = {
    {0, {}, 0.16f}, {6.5f, {}, 0.16f}, {7.6f, {60, 40, 50, 70}, 0}, {11, {60, 40, 50, 0}, 0}};
constexpr int kRingCount = std::size(kRings);

/// Within the first distance of a tile's middle the band is at its faintest; from the second on it is solid.
constexpr float kLetterReach = 26;
constexpr float kTileReach = 46;

/// A point of the curve, and the direction from there to the band's edge.
struct Spoke {
    Vec2 point;
    Vec2 outward;
};

Spoke leftSpokeAt(const BezierNode::Curve& curve, float share) {
    const auto mix = [](Vec2 from, Vec2 to, float t) { return from + (to - from) * t; };
    const auto legs = [&](float t) {
        return std::pair(mix(curve.start, curve.control, t), mix(curve.control, curve.end, t));
    };
    const auto [first, second] = legs(share);
    // A straight curve has its control point on its start, and no direction at that very spot.
    const auto [behind, ahead] = legs(std::clamp(share, 0.01f, 0.99f));
    const Vec2 way = ahead - behind;
    const float length = way.length();
    return {mix(first, second, share), length > 0 ? Vec2{-way.y, way.x} / length : Vec2{0, 1}};
}

/// Carries the outline round an end of the band, from its last spoke to the opposite one.
void addCap(std::vector<Spoke>& outline) {
    const auto [point, outward] = outline.back();
    for (int piece = 1; piece <= kCapPieces; ++piece) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(piece) / kCapPieces;
        outline.push_back({point, outward * std::cos(angle) + Vec2{outward.y, -outward.x} * std::sin(angle)});
    }
}

float strengthAt(const BezierNode::Curve& curve, Vec2 point) {
    float distance = (point - curve.start).length();
    if (curve.endsOnTile) distance = std::min(distance, (point - curve.end).length());
    return std::clamp((distance - kLetterReach) / (kTileReach - kLetterReach), 0.f, 1.f);
}

/// Only the spokes at which the band turns or fades: thin triangles are dear, and most bands are straight.
std::vector<Spoke> leftSideOf(const BezierNode::Curve& curve) {
    const auto spoke = [&](int piece) {
        return leftSpokeAt(curve, static_cast<float>(piece) / kCurvePieces);
    };
    std::vector<Spoke> side{spoke(0)};
    for (int piece = 1; piece < kCurvePieces; ++piece) {
        const Spoke next = spoke(piece + 1);
        const bool turns = (next.outward - side.back().outward).length() > kLargestTurn;
        const bool fades = strengthAt(curve, next.point) != strengthAt(curve, spoke(piece - 1).point);
        if (turns || fades) side.push_back(spoke(piece));
    }
    side.push_back(spoke(kCurvePieces));
    return side;
}

/// Up the left side, round the end, down the right side and round the start.
std::vector<Spoke> outlineOf(const BezierNode::Curve& curve) {
    const std::vector<Spoke> left = leftSideOf(curve);
    std::vector<Spoke> outline = left;
    addCap(outline);
    for (auto spoke = left.rbegin() + 1; spoke != left.rend(); ++spoke) {
        outline.push_back({spoke->point, -spoke->outward});
    }
    addCap(outline);
    return outline;
}

}  // namespace

void BezierNode::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    if (!curve) return;
    std::vector<platform::Vertex> vertices;
    for (const auto& [point, outward] : outlineOf(*curve)) {
        const float strength = strengthAt(*curve, point);
        for (auto [radius, color, faintest] : kRings) {
            color.a = static_cast<std::uint8_t>(color.a * std::lerp(faintest, 1.f, strength));
            vertices.push_back({.position = point + outward * radius, .color = color});
        }
    }
    std::vector<int> indices;
    for (int inner = 0; inner + kRingCount < std::ssize(vertices); ++inner) {
        if (inner % kRingCount == kRingCount - 1) continue;
        const int next = inner + kRingCount;
        indices.insert(indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
    }
    renderer.drawMesh(state, nullptr, vertices, indices);
}

}  // namespace glyphora
