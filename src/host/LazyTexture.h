#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "host/HeapRoom.h"
#include "host/PngReader.h"
#include "platform/Canvas.h"
#include "platform/Diagnostics.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace host {

/// A texture that reaches the renderer only when it is drawn. A file does so in bands of rows.
class LazyTexture : public platform::Texture {
public:
    /// With an empty path it starts transparent, and can be updated. Its size in bytes is part of
    /// `bytesAlive` while it lives.
    LazyTexture(platform::Size size, std::string path, platform::Diagnostics& diagnostics,
                std::size_t& bytesAlive);
    ~LazyTexture() override;

    platform::Size size() const override {
        return {static_cast<float>(_nWidth), static_cast<float>(_nHeight)};
    }
    /// Shows from the next `sendUpdates` on.
    void update(int x, int y, int width, std::span<const platform::Color> pixels);
    /// Between two draws of one frame this makes the renderer finish the first.
    void sendUpdates();

    /// The renderer's texture, however long it takes. Null when the renderer refuses the picture.
    SDL_Texture* upload(SDL_Renderer* renderer);
    /// The same without holding up the frame: each band is decoded on another thread, and sent by a later
    /// call. Null until all have arrived.
    SDL_Texture* stream(SDL_Renderer* renderer);

private:
    struct Update {
        int x, y, width;
        std::vector<platform::Color> pixels;
    };

    std::size_t bytes() const { return sizeof(platform::Color) * _nWidth * _nHeight; }
    bool isSettled() const { return _nRowsSent == _nHeight; }
    void startBand(std::launch policy);
    void sendBand(SDL_Renderer* renderer);

    int _nWidth;
    int _nHeight;
    std::string _strPath;
    platform::Diagnostics& _diagnostics;
    std::size_t& _nBytesAlive;
    SDL_Texture* _pTexture = nullptr;
    int _nRowsSent = 0;
    std::vector<Update> _tUpdates;
    bool _bDamaged = false;
    /// The rows that are sent next. Without a file these are all of them.
    std::vector<platform::Color> _tBand;
    std::optional<PngReader> _reader;
    std::optional<HeapRoom> _room;  ///< For the texture, until that is made.
    /// Whether the band was sound. Declared last, so that its thread ends before what it works on.
    std::future<bool> _decoded;
};

}  // namespace host
