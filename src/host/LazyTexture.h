#pragma once

#include <future>
#include <optional>
#include <string>

#include "host/Picture.h"
#include "platform/Canvas.h"
#include "platform/Diagnostics.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace host {

/// Until its first draw, the path of a file or a picture in memory; from then on, the renderer's texture.
class LazyTexture : public platform::Texture {
public:
    /// With an empty path it starts transparent. Its size in bytes is part of `bytesAlive` while it lives.
    LazyTexture(platform::Size size, std::string path, platform::Diagnostics& diagnostics,
                std::size_t& bytesAlive);
    ~LazyTexture() override;

    platform::Size size() const override { return _size; }
    void update(int x, int y, int width, std::span<const platform::Color> pixels);

    /// The renderer's texture, however long it takes. Null when the renderer refuses the picture.
    SDL_Texture* upload(SDL_Renderer* renderer);
    /// The same without holding up the frame: the file is decoded on another thread, and no more than
    /// `pixelBudget` is sent, which is lessened by that. Null until all of it has arrived.
    SDL_Texture* stream(SDL_Renderer* renderer, int& pixelBudget);

private:
    std::size_t pixelCount() const { return static_cast<std::size_t>(_picture.width) * _picture.height; }
    bool isSettled() const { return _nRowsSent == _picture.height; }
    void fillPicture();
    void sendRows(SDL_Renderer* renderer, int count);

    platform::Size _size;
    std::string _strPath;
    platform::Diagnostics& _diagnostics;
    std::size_t& _nBytesAlive;
    std::future<std::optional<Picture>> _decoded;
    Picture _picture;
    SDL_Texture* _pTexture = nullptr;
    int _nRowsSent = 0;
};

}  // namespace host
