/*
 * Fills the layer's own rectangle, or the visible area when it has no size, with one colour whose
 * alpha is held as the node's opacity.
 */
#include "engine/ColorLayer.h"

#include "engine/Attributes.h"
#include "engine/Renderer.h"

namespace engine {

void ColorLayer::setFill(Color color) {
    _fill = {color.r, color.g, color.b};
    setOpacity(color.a);
}

void ColorLayer::configure(Attributes& attributes) {
    // The colour comes first, so whatever Node::configure sets afterwards holds over its alpha.
    if (auto color = attributes.color("color")) setFill(*color);
    Node::configure(attributes);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    DrawState fill = state.tinted(_fill);
    if (getContentSize() != Size{}) return renderer.drawQuad(fill, nullptr, getContentRect());
    // The node's transform would move and scale the visible area, so it is dropped.
    fill.transform = {};
    renderer.drawQuad(fill, nullptr, renderer.visibleArea());
}

}  // namespace engine
