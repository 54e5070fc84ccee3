/*
 * Moves pictures between files and memory. Whatever `decode` reads ends as premultiplied RGBA rows
 * without gaps, and the other methods build on that form: `shrunkTo` averages the pixels, while
 * `toJpeg` and `savePng` lend them to SDL without a copy. `measurePng` stands apart, as it asks
 * for only the first 24 bytes of a file. A failed read gives an empty optional; a failed write
 * gives an empty string from `toJpeg` and an exception from `savePng`.
 */
#include "host/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "host/FileBytes.h"
#include "host/HostError.h"
#include "host/Owned.h"

namespace host {
namespace {

using platform::Color;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int kJpegQuality = 90;

/// The signature, then the length and name of the first chunk. Width and height follow.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // The bytes 0, 0, 4, 0 give 1024. Through a signed `char`, a byte from 0x80 up would also set
    // the bits above it.
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

/// A surface that reads the picture's own pixels.
Surface view(const Picture& picture) {
    // SDL takes a pointer that it may write through, hence the cast. The surface does not own the
    // pixels, so the picture has to outlive it.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(picture.pixels.data()),
                                                      picture.width, picture.height, 32,
                                                      picture.width * sizeof(Color), SDL_PIXELFORMAT_RGBA32));
}

// The mean of a rectangle that excludes `right` and `bottom` and must hold at least one pixel.
// Premultiplied channels can be averaged separately: one opaque red pixel and three clear ones
// give red 63 and alpha 63, so the clear ones only thin the colour.
Color average(const Picture& picture, int left, int top, int right, int bottom) {
    std::array<int, 4> sum{};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Color pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
            sum = {sum[0] + pixel.r, sum[1] + pixel.g, sum[2] + pixel.b, sum[3] + pixel.a};
        }
    }
    const int count = (right - left) * (bottom - top);
    const auto mean = [&](int channel) { return static_cast<std::uint8_t>(sum[channel] / count); };
    return {mean(0), mean(1), mean(2), mean(3)};
}

}  // namespace

// Run this once on any pixels, as a second pass would darken the translucent ones again.
void premultiply(std::span<Color> pixels) {
    for (Color& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scale = [&](int channel) {
            // Adding 127 rounds to the nearest: 5 at alpha 200 gives 1127 / 255 = 4, where plain
            // division would give 3.
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
    }
}

std::optional<Picture> Picture::decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    // `RGBA32` names the order of the bytes in memory, red first, on any machine.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Null here means that either the decoding or the conversion failed.
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;

    // Rows of four-byte pixels have no padding between them.
    const auto* first = static_cast<const Color*>(surface->pixels);
    // The pixels are copied, since the surface frees its own on return.
    Picture picture{
        surface->w, surface->h, {first, first + static_cast<std::size_t>(surface->w) * surface->h}};
    premultiply(picture.pixels);
    return picture;
}

std::optional<Picture> Picture::load(const std::string& path) {
    return decode(readFileStart(path, kMaxFileBytes));
}

std::optional<platform::Size> Picture::measurePng(const std::string& path) {
    constexpr std::size_t kHeaderSize = kPngStart.size() + 8;
    const std::string header = readFileStart(path, kHeaderSize);
    if (header.size() < kHeaderSize || !header.starts_with(kPngStart)) return std::nullopt;
    const std::uint32_t width = bigEndian(header.substr(kPngStart.size(), 4));
    const std::uint32_t height = bigEndian(header.substr(kPngStart.size() + 4));
    if (std::min(width, height) == 0 || std::max(width, height) > kMaxSide) return std::nullopt;
    return platform::Size{static_cast<float>(width), static_cast<float>(height)};
}

// With a limit of 1000, 4000 by 3000 becomes 1000 by 750, and each new pixel is the mean of a
// block of 4 by 4. A smaller picture is never enlarged.
Picture Picture::shrunkTo(int maxSide) const {
    const int longSide = std::max(width, height);
    if (longSide <= maxSide) return *this;
    const auto share = [](std::int64_t whole, int part, int of) {
        return static_cast<int>(whole * part / of);
    };
    // A thin picture would otherwise lose its short side: 3 * 1000 / 8192 is 0.
    Picture small{std::max(1, share(width, maxSide, longSide)),
                  std::max(1, share(height, maxSide, longSide))};
    for (int y = 0; y < small.height; ++y) {
        // A block ends where the next one starts, so no row is skipped or counted twice: 5 rows
        // shrunk to 2 are split at 0, 2 and 5.
        const int top = share(height, y, small.height);
        const int bottom = share(height, y + 1, small.height);
        for (int x = 0; x < small.width; ++x) {
            small.pixels.push_back(
                average(*this, share(width, x, small.width), top, share(width, x + 1, small.width), bottom));
        }
    }
    return small;
}

std::string Picture::toJpeg() const {
    constexpr std::size_t kRoomForHeaders = 4096;
    // The stream cannot grow this buffer, so its size is set beforehand: 100 by 50 pixels get
    // 20000 + 4096 bytes.
    std::string bytes(pixels.size() * sizeof(Color) + kRoomForHeaders, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // `SDL_FALSE` leaves the stream open, because its position is still needed as the file's
    // length. `Owned` closes it afterwards.
    const bool written = IMG_SaveJPG_RW(view(*this).get(), stream.get(), SDL_FALSE, kJpegQuality) == 0;
    return bytes.substr(0, written ? SDL_RWtell(stream.get()) : 0);
}

void Picture::savePng(const std::string& path) const {
    // PNG stores colour that is not multiplied by alpha, so translucent pixels would show too
    // dark.
    if (IMG_SavePNG(view(*this).get(), path.c_str()) != 0) {
        throw HostError(fmt::format("cannot write {}: {}", path, IMG_GetError()));
    }
}

}  // namespace host
