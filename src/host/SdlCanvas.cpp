#include "host/SdlCanvas.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <future>

#include "host/Owned.h"
#include "host/Picture.h"
#include "host/Window.h"

namespace host {

using namespace platform;

namespace {

using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

static_assert(sizeof(Color) == sizeof(SDL_Color));

/// The layout of `Color`.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

SDL_BlendMode blendMode(Blend blend) {
    const SDL_BlendFactor source = blend == Blend::kOver ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO;
    const SDL_BlendFactor target = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Rect wholePixels(Rect area) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(area.x), round(area.y), std::max(0, round(area.maxX()) - round(area.x)),
            std::max(0, round(area.maxY()) - round(area.y))};
}

}  // namespace

/// Until its first draw, the path of a file or a picture in memory; from then on, the renderer's texture.
class SdlCanvas::LazyTexture : public Texture {
public:
    LazyTexture(SdlCanvas& canvas, Size size, std::string path)
        : _canvas(canvas),
          _strPath(std::move(path)),
          _picture{static_cast<int>(size.width), static_cast<int>(size.height)},
          _size(size) {
        _canvas._nTextureBytes += pixelCount() * sizeof(Color);
        if (_strPath.empty()) return;
        _decoded = std::async(canvas._bStreaming ? std::launch::async : std::launch::deferred, Picture::load,
                              _strPath);
    }
    ~LazyTexture() override { _canvas._nTextureBytes -= pixelCount() * sizeof(Color); }

    Size size() const override { return _size; }

    void update(SDL_Rect area, std::span<const Color> pixels) {
        if (_pTexture) {
            SDL_UpdateTexture(_pTexture.get(), &area, pixels.data(), area.w * sizeof(Color));
            return;
        }
        fillPicture();
        for (int row = 0; row < area.h; ++row) {
            std::copy_n(pixels.begin() + row * area.w, area.w,
                        _picture.pixels.begin() + (area.y + row) * _picture.width + area.x);
        }
    }

    bool isDecoding() const {
        return _decoded.valid() && _decoded.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
    }

    /// Null when the renderer refuses the picture.
    SDL_Texture* uploaded() {
        if (!_bUploadTried) upload();
        return _pTexture.get();
    }

private:
    std::size_t pixelCount() const { return static_cast<std::size_t>(_size.width * _size.height); }

    void fillPicture() {
        if (!_picture.pixels.empty()) return;
        if (_decoded.valid()) {
            if (auto picture = _decoded.get()) {
                _picture = std::move(*picture);
                return;
            }
            _canvas._diagnostics.print(fmt::format("{}: the picture is damaged", _strPath));
        }
        _picture.pixels.assign(static_cast<std::size_t>(_picture.width) * _picture.height, Color{0, 0, 0, 0});
    }

    void upload() {
        _bUploadTried = true;
        fillPicture();
        _pTexture.reset(SDL_CreateTexture(_canvas.renderer(), kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                          _picture.width, _picture.height));
        if (!_pTexture) return _canvas._diagnostics.print(fmt::format("{}: {}", _strPath, SDL_GetError()));
        const std::vector<Color> pixels = std::move(_picture.pixels);
        update({0, 0, _picture.width, _picture.height}, pixels);
    }

    SdlCanvas& _canvas;
    std::string _strPath;
    std::future<std::optional<Picture>> _decoded;
    Picture _picture;
    Size _size;
    OwnedTexture _pTexture;
    bool _bUploadTried = false;
};

struct SdlCanvas::Layer {
    OwnedTexture texture;
};

SdlCanvas::SdlCanvas(std::unique_ptr<Window> window, Diagnostics& diagnostics)
    : _diagnostics(diagnostics),
      _pWindow(std::move(window)),
      _viewport(_pWindow->viewport()),
      _bStreaming(true) {}

SdlCanvas::SdlCanvas(Size frame, Diagnostics& diagnostics)
    : _diagnostics(diagnostics), _viewport{0, 0, frame.width, frame.height} {}

SdlCanvas::~SdlCanvas() = default;

SDL_Renderer* SdlCanvas::renderer() const {
    return _pWindow ? _pWindow->renderer() : nullptr;
}

std::shared_ptr<Texture> SdlCanvas::loadTexture(const std::string& path) {
    const auto size = Picture::measurePng(path);
    return size ? std::make_shared<LazyTexture>(*this, *size, path) : nullptr;
}

std::shared_ptr<Texture> SdlCanvas::createTexture(int width, int height) {
    return std::make_shared<LazyTexture>(*this, Size{static_cast<float>(width), static_cast<float>(height)},
                                         "");
}

void SdlCanvas::updateTexture(Texture& texture, Rect area, std::span<const Color> pixels) {
    static_cast<LazyTexture&>(texture).update(wholePixels(area), pixels);
}

void SdlCanvas::beginFrame() {
    if (!_pWindow) _pWindow = std::make_unique<Window>(Window::Kind::kOffscreen, frameSize());
    const Rect viewport = _pWindow->viewport();
    if (viewport.size() != frameSize()) _tLayers.clear();
    _viewport = viewport;
    _clip.reset();
    _nOpenLayers = 0;
    _nDrawCalls = 0;
    aimAtTopLayer();
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer());
}

void SdlCanvas::drawTriangles(Texture* texture, Blend blend, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
    if (indices.empty()) return;
    SDL_Texture* picture = nullptr;
    if (texture) {
        auto& lazy = static_cast<LazyTexture&>(*texture);
        const bool isBackdrop = _nDrawCalls == 0;
        if (lazy.isDecoding() && !isBackdrop) return;
        picture = lazy.uploaded();
        if (!picture) return;
        SDL_SetTextureBlendMode(picture, blendMode(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer(), blendMode(blend));
    }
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
    _clip = area;
    if (!area) {
        SDL_RenderSetClipRect(renderer(), nullptr);
        return;
    }
    // The clip must lie inside the viewport, and SDL takes an empty one for none at all.
    const SDL_Rect wanted = wholePixels(*area);
    const SDL_Rect frame = wholePixels({0, 0, _viewport.width, _viewport.height});
    SDL_Rect clip;
    if (!SDL_IntersectRect(&wanted, &frame, &clip)) clip = {-1, -1, 1, 1};
    SDL_RenderSetClipRect(renderer(), &clip);
}

void SdlCanvas::beginLayer() {
    if (_nOpenLayers == _tLayers.size()) {
        const SDL_Rect frame = wholePixels(_viewport);
        _tLayers.push_back({OwnedTexture(
            SDL_CreateTexture(renderer(), kPixelFormat, SDL_TEXTUREACCESS_TARGET, frame.w, frame.h))});
        SDL_SetTextureBlendMode(_tLayers.back().texture.get(), blendMode(Blend::kOver));
    }
    ++_nOpenLayers;
    aimAtTopLayer();
    SDL_SetRenderDrawColor(renderer(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(renderer());
}

void SdlCanvas::endLayer() {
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
    const SDL_Rect frame = wholePixels(_viewport);
    Picture picture{frame.w, frame.h, std::vector<Color>(static_cast<std::size_t>(frame.w) * frame.h)};
    SDL_RenderReadPixels(renderer(), &frame, kPixelFormat, picture.pixels.data(), frame.w * sizeof(Color));
    for (Color& pixel : picture.pixels) pixel.a = SDL_ALPHA_OPAQUE;
    picture.savePng(path);
}

}  // namespace host
