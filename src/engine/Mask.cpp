#include "engine/Mask.h"

#include "engine/Renderer.h"

namespace engine {

void Mask::drawTree(Renderer& renderer, const DrawState& state) {
    renderer.beginLayer();
    Node::drawTree(renderer, state);
    renderer.endLayer();
}

void Holes::drawTree(Renderer& renderer, const DrawState& state) {
    renderer.setBlend(platform::Blend::kErase);
    // Without the opacity of the nodes above, so that the holes stay clear while the mask fades.
    Node::drawTree(renderer, {state.transform});
    renderer.setBlend(platform::Blend::kOver);
}

}  // namespace engine
