/*
 * Gathers quads and meshes as pixel-space triangles and hands them to the canvas in batches. A
 * change of texture, blend, clip or layer calls `flush` first, so that earlier shapes are drawn
 * under the old state and in order. `begin` must come before any drawing, since it sets the pixel
 * scale and the first clip, which `visibleArea` reads.
 */
#include "engine/Renderer.h"

#include <algorithm>

namespace engine {

DrawState DrawState::tinted(Color color, float opacity) const {
    DrawState result = *this;
    result.red *= color.r / 255.f;
    result.green *= color.g / 255.f;
    result.blue *= color.b / 255.f;
    result.alpha *= color.a / 255.f * std::clamp(opacity / 255, 0.f, 1.f);
    return result;
}

Color DrawState::vertexColor() const {
    const auto byte = [](float share) { return static_cast<std::uint8_t>(share * 255 + 0.5f); };
    // Additive corners get alpha 0, so that premultiplied blending adds their colour without
    // dimming what lies below.
    return {byte(red * alpha), byte(green * alpha), byte(blue * alpha), byte(additive ? 0 : alpha)};
}

void Renderer::begin() {
    const Size frame = _canvas.frameSize();
    // World y goes up and pixel y down: for 640 points on 1280 pixels, y 0 lands at 1280 and y 640
    // at 0.
    _toPixels = {
        .a = frame.width / _visibleSize.width, .d = -frame.height / _visibleSize.height, .ty = frame.height};
    _tClips = {{0, 0, _visibleSize.width, _visibleSize.height}};
    useTexture(nullptr);
    // The first quad, usually the backdrop, has only black under it.
    _kBlend = platform::Blend::kCopy;
}

void Renderer::flush() {
    if (!_tIndices.empty()) _canvas.drawTriangles(_pTexture, _kBlend, _tVertices, _tIndices);
    _tVertices.clear();
    _tIndices.clear();
}

void Renderer::drawQuad(const DrawState& state, platform::Texture* texture, const Rect& target,
                        const Rect& source) {
    if (target.width <= 0 || target.height <= 0) return;
    // Comes before `useTexture`, so that a quad out of sight does not break the batch.
    if (!state.transform.apply(target).intersects(visibleArea())) return;
    useTexture(texture);
    const int first = static_cast<int>(_tVertices.size());
    for (const int corner : {0, 1, 2, 0, 2, 3}) _tIndices.push_back(first + corner);
    const Color color = state.vertexColor();
    // The lower corners of the target take the source's greatest y, as texture rows count
    // downwards.
    addVertex(state, {target.x, target.y}, color, {source.x, source.maxY()});
    addVertex(state, {target.maxX(), target.y}, color, {source.maxX(), source.maxY()});
    addVertex(state, {target.maxX(), target.maxY()}, color, {source.maxX(), source.y});
    addVertex(state, {target.x, target.maxY()}, color, {source.x, source.y});
    stopCopying();
}

void Renderer::drawMesh(const DrawState& state, platform::Texture* texture,
                        std::span<const platform::Vertex> vertices, std::span<const int> indices) {
    if (indices.empty()) return;
    stopCopying();
    useTexture(texture);
    const int first = static_cast<int>(_tVertices.size());
    // Indices count from the mesh's own first vertex: after 4 gathered corners, 0 becomes 4.
    for (const int index : indices) _tIndices.push_back(first + index);
    for (const platform::Vertex& vertex : vertices) {
        addVertex(state, vertex.position, state.tinted(vertex.color).vertexColor(), vertex.uv);
    }
}

// `drawQuad` calls this after adding its corners, so the flush inside `setBlend` still copies that
// quad. `drawMesh` calls it first, so a mesh is blended.
void Renderer::stopCopying() {
    if (_kBlend == platform::Blend::kCopy) setBlend(platform::Blend::kOver);
}

void Renderer::useTexture(platform::Texture* texture) {
    if (texture == _pTexture) return;
    flush();
    _pTexture = texture;
    // The size of 1 by 1 keeps `addVertex` from dividing by 0 when there is no texture.
    _textureSize = texture ? texture->size() : Size{1, 1};
}

void Renderer::addVertex(const DrawState& state, Vec2 position, Color color, Vec2 pixel) {
    _tVertices.push_back({_toPixels.apply(state.transform.apply(position)),
                          color,
                          {pixel.x / _textureSize.width, pixel.y / _textureSize.height}});
}

void Renderer::pushClip(const Rect& area) {
    _tClips.push_back(intersection(area, visibleArea()));
    applyClip();
}

void Renderer::popClip() {
    _tClips.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    flush();
    // The bottom entry is the whole view, so when it alone is left the canvas clip is lifted.
    _canvas.setClip(_tClips.size() > 1 ? std::optional(_toPixels.apply(visibleArea())) : std::nullopt);
}

void Renderer::beginLayer() {
    flush();
    _canvas.beginLayer();
}

void Renderer::endLayer() {
    flush();
    _canvas.endLayer();
}

void Renderer::setBlend(platform::Blend blend) {
    flush();
    _kBlend = blend;
}

}  // namespace engine
