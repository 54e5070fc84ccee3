/*
 * Fills an SDL texture in bands of rows, so that a large picture need not be decoded within one
 * frame. startBand() prepares a decoding task and sendBand() collects it and copies the rows to
 * the texture. stream() decodes on another thread and returns null until the picture is complete,
 * while upload() finishes it at once. Between those two steps the band and the reader belong to
 * the task.
 */
#include "host/LazyTexture.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace host {
namespace {

using platform::Color;

/// About as many as are decoded in the time of a frame.
constexpr int kPixelsPerBand = 600'000;

}  // namespace

LazyTexture::LazyTexture(platform::Size size, std::string path, platform::Diagnostics& diagnostics,
                         std::size_t& bytesAlive)
    : _nWidth(static_cast<int>(size.width)),
      _nHeight(static_cast<int>(size.height)),
      _strPath(std::move(path)),
      _diagnostics(diagnostics),
      _nBytesAlive(bytesAlive) {
    _nBytesAlive += bytes();
}

LazyTexture::~LazyTexture() {
    _nBytesAlive -= bytes();
    if (_pTexture) SDL_DestroyTexture(_pTexture);
}

void LazyTexture::update(int x, int y, int width, std::span<const Color> pixels) {
    // Once the texture is settled its band is gone, so changes are copied and wait for
    // sendUpdates().
    if (isSettled()) return _tUpdates.push_back({x, y, width, {pixels.begin(), pixels.end()}});
    _tBand.resize(bytes() / sizeof(Color), Color{0, 0, 0, 0});
    for (int row = 0; row < std::ssize(pixels) / width; ++row) {
        std::copy_n(&pixels[row * width], width, &_tBand[(y + row) * _nWidth + x]);
    }
}

void LazyTexture::sendUpdates() {
    for (const auto& [x, y, width, pixels] : std::exchange(_tUpdates, {})) {
        const SDL_Rect area{x, y, width, static_cast<int>(pixels.size()) / width};
        if (_pTexture) SDL_UpdateTexture(_pTexture, &area, pixels.data(), width * sizeof(Color));
    }
}

SDL_Texture* LazyTexture::upload(SDL_Renderer* renderer) {
    while (!isSettled()) {
        // A deferred task runs on this thread, inside get() in sendBand(). If a band is already
        // being decoded elsewhere, get() waits for it instead.
        if (!_decoded.valid()) startBand(std::launch::deferred);
        sendBand(renderer);
    }
    return _pTexture;
}

SDL_Texture* LazyTexture::stream(SDL_Renderer* renderer) {
    if (_strPath.empty()) return upload(renderer);
    // A wait of zero only asks, so an unfinished band does not hold up the frame.
    if (_decoded.valid() && _decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        sendBand(renderer);
    }
    if (isSettled()) return _pTexture;
    if (!_decoded.valid()) startBand(std::launch::async);
    return nullptr;
}

void LazyTexture::startBand(std::launch policy) {
    const int rowsLeft = _nHeight - _nRowsSent;
    // A picture 2048 pixels wide and high gets bands of 292 rows; seven cover 2044 rows and the
    // eighth the last 4. Without a path there is nothing to decode, and the resize below keeps
    // what update() has written.
    const int rows = _strPath.empty() ? rowsLeft : std::min(kPixelsPerBand / _nWidth, rowsLeft);
    _tBand.resize(static_cast<std::size_t>(rows) * _nWidth, Color{0, 0, 0, 0});
    const bool needsRoom = policy == std::launch::async && !_pTexture;
    if (needsRoom) _room.emplace(bytes());
    _decoded = std::async(policy, [this, needsRoom] {
        if (needsRoom) _room->touch();
        if (_strPath.empty()) return true;
        if (!_reader) _reader.emplace(_strPath, _nWidth, _nHeight);
        return _reader->read(_tBand);
    });
}

void LazyTexture::sendBand(SDL_Renderer* renderer) {
    if (!_decoded.get()) {
        // A failed band becomes transparent instead of showing leftovers of the one before. The
        // message appears once per texture.
        std::ranges::fill(_tBand, Color{0, 0, 0, 0});
        if (!std::exchange(_bDamaged, true)) _diagnostics.print(_strPath + ": the picture is damaged");
    }
    if (!_pTexture) {
        // The task has ended by now, so nothing touches the room any more, and the texture can
        // take its place on the heap.
        _room.reset();
        _pTexture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, _nWidth, _nHeight);
    }
    if (_pTexture) {
        const SDL_Rect rows{0, _nRowsSent, _nWidth, static_cast<int>(_tBand.size()) / _nWidth};
        SDL_UpdateTexture(_pTexture, &rows, _tBand.data(), _nWidth * sizeof(Color));
        _nRowsSent += rows.h;
    } else {
        _diagnostics.print(fmt::format("{}: {}", _strPath, SDL_GetError()));
        // Counts every row as sent, so that upload() does not loop for ever on a texture that
        // cannot be made.
        _nRowsSent = _nHeight;
    }
    if (!isSettled()) return;
    _tBand = std::vector<Color>();
    _reader.reset();
}

}  // namespace host
