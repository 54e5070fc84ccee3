/*
 * Draws a game's frames with SDL's renderer, in a window or off screen. `beginFrame` takes over
 * the viewport and resets the clip, the layers and the counters that the later calls share.
 * Triangles then go to the topmost open layer, or to the window when none is open, and `endLayer`
 * lays a finished layer over what is beneath it. Pixels are read back from the current target, so
 * layers must be closed by then. Textures are cached weakly by file, and the callers keep them
 * alive.
 */
#include "host/SdlCanvas.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "host/LazyTexture.h"
#include "host/Owned.h"
#include "host/Picture.h"
#include "host/Window.h"

namespace host {

using namespace platform;

namespace {

using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

// `drawTriangles` hands the colours inside the vertices to SDL as `SDL_Color`, without converting
// them.
static_assert(sizeof(Color) == sizeof(SDL_Color));

/// The layout of `Color`.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

// Colours count as already multiplied by their alpha, so `kOver` adds the source whole: 0.5 at
// half alpha over 0.4 gives 0.5 + 0.4 * 0.5 = 0.7. The remaining case adds nothing of the source
// and just fades the target by the source's alpha.
SDL_BlendMode blendMode(Blend blend) {
    if (blend == Blend::kCopy) return SDL_BLENDMODE_NONE;
    const SDL_BlendFactor source = blend == Blend::kOver ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO;
    const SDL_BlendFactor target = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                      SDL_BLENDOPERATION_ADD);
}

// Rounds the edges and not the size, so that areas which touch still touch afterwards. From x =
// 0.4 with width 1.2 the right edge is 1.6, which gives x = 0 and width 2, and a neighbour that
// starts at 1.6 starts at pixel 2. A negative size becomes 0.
SDL_Rect wholePixels(Rect area) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(area.x), round(area.y), std::max(0, round(area.maxX()) - round(area.x)),
            std::max(0, round(area.maxY()) - round(area.y))};
}

}  // namespace

// The header declares the layers after the window, so their textures are destroyed before it.
struct SdlCanvas::Layer {
    OwnedTexture texture;
};

SdlCanvas::SdlCanvas(std::unique_ptr<Window> window, Diagnostics& diagnostics)
    : _diagnostics(diagnostics),
      _pWindow(std::move(window)),
      _viewport(_pWindow->viewport()),
      _bStreaming(true) {}

// There is no window yet, but `frameSize` already answers from the viewport.
SdlCanvas::SdlCanvas(Size frame, Diagnostics& diagnostics)
    : _diagnostics(diagnostics), _viewport{0, 0, frame.width, frame.height} {}

// Defined here because `Window` and `Layer` are incomplete types in the header.
SdlCanvas::~SdlCanvas() = default;

SDL_Renderer* SdlCanvas::renderer() const {
    return _pWindow ? _pWindow->renderer() : nullptr;
}

std::shared_ptr<Texture> SdlCanvas::loadTexture(const std::string& path) {
    const auto size = Picture::measurePng(path);
    if (!size) return nullptr;
    // A sheet is often released and loaded again while its sprites are still up, as between two levels.
    std::erase_if(_tLoaded, [](const auto& entry) { return entry.second.expired(); });
    // A time that cannot be read is no reason to fail. A file that was written anew gets another
    // key, and so a new texture.
    std::error_code ignored;
    const auto version = std::filesystem::last_write_time(path, ignored).time_since_epoch().count();
    // A new key starts with an empty pointer, whose `lock` gives null just as that of a released
    // texture does.
    std::weak_ptr<Texture>& known = _tLoaded[{path, version}];
    std::shared_ptr<Texture> texture = known.lock();
    if (!texture) known = texture = std::make_shared<LazyTexture>(*size, path, _diagnostics, _nTextureBytes);
    return texture;
}

std::string SdlCanvas::getCachedTextureInfo() const {
    std::string files;
    int count = 0;
    // Released textures stay in the map until the next `loadTexture`, so they are skipped and not
    // counted.
    for (const auto& [file, known] : _tLoaded) {
        const std::shared_ptr<Texture> texture = known.lock();
        if (!texture) continue;
        const Size size = texture->size();
        files += fmt::format("{} {} {}x{}", count++ == 0 ? ":" : ",",
                             std::filesystem::path(file.first).filename().string(), size.width, size.height);
    }
    return fmt::format("Texture cache: {} pictures from files, {:.1f} MB in all textures{}", count,
                       static_cast<double>(_nTextureBytes) / (1 << 20), files);
}

std::shared_ptr<Texture> SdlCanvas::createTexture(int width, int height) {
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    return std::make_shared<LazyTexture>(size, "", _diagnostics, _nTextureBytes);
}

void SdlCanvas::updateTexture(Texture& texture, Rect area, std::span<const Color> pixels) {
    const SDL_Rect whole = wholePixels(area);
    // The cast holds because a texture passed in must come from this canvas, as in
    // `drawTriangles`.
    static_cast<LazyTexture&>(texture).update(whole.x, whole.y, whole.w, pixels);
}

void SdlCanvas::beginFrame() {
    if (!_pWindow) _pWindow = std::make_unique<Window>(Window::Kind::kOffscreen, frameSize());
    const Rect viewport = _pWindow->viewport();
    // `frameSize` still gives the last frame's size here, so this must come before `_viewport` is
    // replaced. Layers have the size of the frame they were made for.
    if (viewport.size() != frameSize()) _tLayers.clear();
    _viewport = viewport;
    _clip.reset();
    _nOpenLayers = 0;
    _nDrawCalls = 0;
    _tDrawn.clear();
    // Applies `_clip` and `_nOpenLayers`, so both must be reset first.
    aimAtTopLayer();
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Clearing ignores the viewport, so the borders around it turn black too.
    SDL_RenderClear(renderer());
}

void SdlCanvas::drawTriangles(Texture* texture, Blend blend, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
    // Also guards `vertices.front()` below, which needs at least one vertex.
    if (indices.empty()) return;
    SDL_Texture* picture = nullptr;
    if (texture) {
        auto& lazy = static_cast<LazyTexture&>(*texture);
        const bool isFirstUse = _tDrawn.insert(texture).second;
        // While streaming, updates go out once per frame, before the texture's first use.
        // Otherwise each draw sends what has changed since the last.
        if (isFirstUse || !_bStreaming) lazy.sendUpdates();
        const bool isBackdrop = _nDrawCalls == 0;
        picture = _bStreaming && !isBackdrop ? lazy.stream(renderer()) : lazy.upload(renderer());
        // A picture that is not ready is left out without counting as a draw call.
        if (!picture) return;
        SDL_SetTextureBlendMode(picture, blendMode(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer(), blendMode(blend));
    }
    // SDL reads position, colour and texture coordinates from the same array, stepping by a whole
    // `Vertex` each time.
    const Vertex& first = vertices.front();
    if (SDL_RenderGeometryRaw(renderer(), picture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()), sizeof(int)) != 0) {
        _diagnostics.print(fmt::format("cannot draw: {}", SDL_GetError()));
    }
    ++_nDrawCalls;
}

void SdlCanvas::setClip(std::optional<Rect> area) {
    // Remembered because `aimAtTopLayer` has to set it again on every change of target.
    _clip = area;
    if (!area) {
        SDL_RenderSetClipRect(renderer(), nullptr);
        return;
    }
    // The clip must lie inside the viewport, and SDL takes an empty one for none at all.
    const SDL_Rect wanted = wholePixels(*area);
    // A clip is relative to the viewport, so the frame starts at 0, 0 here wherever the viewport
    // lies.
    const SDL_Rect frame = wholePixels({0, 0, _viewport.width, _viewport.height});
    SDL_Rect clip;
    // With nothing in common, one pixel outside the frame stands for the empty clip, and nothing
    // is drawn.
    if (!SDL_IntersectRect(&wanted, &frame, &clip)) clip = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer(), &clip);
}

void SdlCanvas::beginLayer() {
    // Layers are reused by depth, so a texture is made only when the nesting goes deeper than
    // before at this frame size.
    if (_nOpenLayers == _tLayers.size()) {
        const SDL_Rect frame = wholePixels(_viewport);
        _tLayers.push_back({OwnedTexture(
            SDL_CreateTexture(renderer(), kPixelFormat, SDL_TEXTUREACCESS_TARGET, frame.w, frame.h))});
        SDL_SetTextureBlendMode(_tLayers.back().texture.get(), blendMode(Blend::kOver));
    }
    ++_nOpenLayers;
    aimAtTopLayer();
    // A reused layer still holds its last picture, so it is wiped to full transparency.
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer());
}

void SdlCanvas::endLayer() {
    // Needs an open layer. Counting down first makes the one beneath the target, and the index now
    // names the layer just closed: with two open, layer 1 is copied onto layer 0.
    --_nOpenLayers;
    aimAtTopLayer();
    SDL_RenderCopy(renderer(), _tLayers[_nOpenLayers].texture.get(), nullptr, nullptr);
    ++_nDrawCalls;
}

void SdlCanvas::aimAtTopLayer() {
    // A layer lies upside down to the window, and SDL works a clip out anew only when it has changed.
    SDL_RenderSetClipRect(renderer(), nullptr);
    if (_nOpenLayers > 0) {
        SDL_SetRenderTarget(renderer(), _tLayers[_nOpenLayers - 1].texture.get());
    } else {
        const SDL_Rect viewport = wholePixels(_viewport);
        SDL_SetRenderTarget(renderer(), nullptr);
        // The viewport belongs to the current target, so it is set after the switch. A layer is as
        // large as the viewport and needs none.
        SDL_RenderSetViewport(renderer(), &viewport);
    }
    setClip(_clip);
}

void SdlCanvas::endFrame() {
    SDL_RenderFlush(renderer());
}

void SdlCanvas::present() {
    SDL_RenderPresent(renderer());
}

void SdlCanvas::waitForFrame() {
    // A pixel cannot be read before everything that may touch it is drawn.
    const SDL_Rect corner = wholePixels({_viewport.x, _viewport.y, 1, 1});
    Color pixel;
    SDL_RenderReadPixels(renderer(), &corner, kPixelFormat, &pixel, sizeof(pixel));
}

void SdlCanvas::savePng(const std::string& path) {
    // Reading takes window coordinates, unlike the clip, so the viewport's own corner stays in.
    const SDL_Rect frame = wholePixels(_viewport);
    Picture picture{frame.w, frame.h, std::vector<Color>(static_cast<std::size_t>(frame.w) * frame.h)};
    SDL_RenderReadPixels(renderer(), &frame, kPixelFormat, picture.pixels.data(), frame.w * sizeof(Color));
    // Blending may have lowered the alpha in the frame, which would make the saved picture
    // see-through.
    for (Color& pixel : picture.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    picture.savePng(path);
}

}  // namespace host
