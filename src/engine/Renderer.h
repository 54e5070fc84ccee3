#pragma once

#include <span>
#include <vector>

#include "engine/Geometry.h"
#include "platform/Canvas.h"

namespace engine {

/// What a node inherits from its parents when it is drawn.
struct DrawState {
    Transform transform;
    float red = 1, green = 1, blue = 1, alpha = 1;
    bool additive = false;

    /// This state with a further colour and opacity (0 to 255) multiplied in.
    DrawState tinted(Color color, float opacity = 255) const;
    /// The premultiplied colour of a corner drawn in this state.
    Color vertexColor() const;
};

/// Gathers what the nodes draw into as few draw calls as their textures allow, in the order given.
class Renderer {
public:
    Renderer(platform::Canvas& canvas, Size visibleSize) : _canvas(canvas), _visibleSize(visibleSize) {}

    void begin();
    void flush();

    /// Draws `source`, in pixels from the texture's upper left, onto `target` in the state's space.
    /// Without a texture it fills the target.
    void drawQuad(const DrawState& state, platform::Texture* texture, const Rect& target,
                  const Rect& source = {});
    /// Draws triangles whose positions are in the state's space, whose `uv` are pixels of the texture and
    /// whose colours are not premultiplied.
    void drawMesh(const DrawState& state, platform::Texture* texture,
                  std::span<const platform::Vertex> vertices, std::span<const int> indices);

    /// Limits drawing to an area in world space, within the limit already in force.
    void pushClip(const Rect& area);
    void popClip();
    /// The part of the world in which drawing shows.
    const Rect& visibleArea() const { return _tClips.back(); }

    /// What is drawn between these two is painted as one picture, from which `Blend::kErase` can cut holes.
    void beginLayer();
    void endLayer();
    void setBlend(platform::Blend blend);

    float pixelsPerPoint() const { return _toPixels.a; }

private:
    void stopCopying();
    void useTexture(platform::Texture* texture);
    void addVertex(const DrawState& state, Vec2 position, Color color, Vec2 pixel);
    void applyClip();

    platform::Canvas& _canvas;
    Size _visibleSize;
    Transform _toPixels;
    std::vector<Rect> _tClips;
    std::vector<platform::Vertex> _tVertices;
    std::vector<int> _tIndices;
    platform::Texture* _pTexture = nullptr;
    Size _textureSize{1, 1};
    platform::Blend _kBlend = platform::Blend::kOver;
};

}  // namespace engine
