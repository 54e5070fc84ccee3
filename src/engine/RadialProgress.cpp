/*
 * Draws the picture as a fan of triangles around its centre, whose rim runs clockwise from the top
 * to the percentage reached.
 */
#include "engine/RadialProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"

namespace engine {

void RadialProgress::draw(Renderer& renderer, const DrawState& state) {
    const SpriteFrame& frame = getSpriteFrame();
    if (!frame.texture || getPercent() <= 0) return;

    std::vector<platform::Vertex> vertices;
    // `share` runs from -0.5 to 0.5 about the centre; y turns over because texture rows count
    // downwards.
    const auto addCorner = [&](Vec2 share) {
        const Size size = getContentSize();
        vertices.push_back(
            {size.middle() + Vec2{share.x * size.width, share.y * size.height},
             {},
             frame.rect.center() + Vec2{share.x * frame.rect.width, -share.y * frame.rect.height}});
    };
    const auto addEdgeAt = [&](float degrees) {
        const Vec2 hand = Transform::place({}, degrees, {1, 1}).apply(Vec2{0, 1});
        // Stretches the hand to the picture's edge: (0.71, 0.71) becomes (0.5, 0.5).
        addCorner(hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y))));
    };
    const float swept = 360 * getPercent() / 100;
    addCorner({});
    addEdgeAt(0);
    // Adds the corners already passed: 60% sweeps 216 degrees, past 45 and 135.
    for (float corner = 45; corner < swept; corner += 90) addEdgeAt(corner);
    addEdgeAt(swept);

    std::vector<int> indices;
    for (int i = 2; i < std::ssize(vertices); ++i) indices.insert(indices.end(), {0, i - 1, i});
    renderer.drawMesh(state, frame.texture.get(), vertices, indices);
}

}  // namespace engine
