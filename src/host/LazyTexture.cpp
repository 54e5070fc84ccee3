#include "host/LazyTexture.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

namespace host {

using platform::Color;

LazyTexture::LazyTexture(platform::Size size, std::string path, platform::Diagnostics& diagnostics,
                         std::size_t& bytesAlive)
    : _size(size),
      _strPath(std::move(path)),
      _diagnostics(diagnostics),
      _nBytesAlive(bytesAlive),
      _picture{static_cast<int>(size.width), static_cast<int>(size.height)} {
    _nBytesAlive += pixelCount() * sizeof(Color);
}

LazyTexture::~LazyTexture() {
    _nBytesAlive -= pixelCount() * sizeof(Color);
    if (_pTexture) SDL_DestroyTexture(_pTexture);
}

void LazyTexture::update(int x, int y, int width, std::span<const Color> pixels) {
    const SDL_Rect area{x, y, width, static_cast<int>(pixels.size()) / width};
    if (_pTexture) SDL_UpdateTexture(_pTexture, &area, pixels.data(), width * sizeof(Color));
    if (isSettled()) return;
    fillPicture();
    for (int row = 0; row < area.h; ++row) {
        std::copy_n(&pixels[row * width], width, &_picture.pixels[(y + row) * _picture.width + x]);
    }
}

SDL_Texture* LazyTexture::upload(SDL_Renderer* renderer) {
    if (!isSettled()) sendRows(renderer, _picture.height);
    return _pTexture;
}

SDL_Texture* LazyTexture::stream(SDL_Renderer* renderer, int& pixelBudget) {
    if (isSettled() || _strPath.empty()) return upload(renderer);
    if (_picture.pixels.empty()) {
        if (!_decoded.valid()) _decoded = std::async(std::launch::async, Picture::load, _strPath);
        if (_decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    }
    const int rows = std::min(pixelBudget / _picture.width, _picture.height - _nRowsSent);
    pixelBudget -= rows * _picture.width;
    if (rows > 0) sendRows(renderer, rows);
    return isSettled() ? _pTexture : nullptr;
}

void LazyTexture::fillPicture() {
    if (!_picture.pixels.empty()) return;
    if (!_strPath.empty()) {
        std::optional<Picture> read = _decoded.valid() ? _decoded.get() : Picture::load(_strPath);
        if (read && read->width == _picture.width && read->height == _picture.height) {
            _picture = std::move(*read);
            return;
        }
        _diagnostics.print(fmt::format("{}: the picture is damaged", _strPath));
    }
    _picture.pixels.assign(pixelCount(), Color{0, 0, 0, 0});
}

void LazyTexture::sendRows(SDL_Renderer* renderer, int count) {
    fillPicture();
    if (!_pTexture) {
        _pTexture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      _picture.width, _picture.height);
    }
    if (_pTexture) {
        const SDL_Rect rows{0, _nRowsSent, _picture.width, std::min(count, _picture.height - _nRowsSent)};
        SDL_UpdateTexture(_pTexture, &rows, &_picture.pixels[rows.y * rows.w], rows.w * sizeof(Color));
        _nRowsSent += rows.h;
    } else {
        _diagnostics.print(fmt::format("{}: {}", _strPath, SDL_GetError()));
        _nRowsSent = _picture.height;
    }
    if (isSettled()) _picture.pixels = std::vector<Color>();
}

}  // namespace host
