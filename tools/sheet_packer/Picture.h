#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "sheet_packer/Frames.h"

namespace sheet_packer {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory with straight alpha, clear at first.
class Picture {
public:
    Picture(int width, int height);

    /// Draws a frame. Clear pixels beside its shapes take their colour, so that filtering adds no dark
    /// fringe.
    explicit Picture(const Frame& frame);

    int width() const { return _nWidth; }
    int height() const { return _nHeight; }
    const Pixel& at(int x, int y) const { return _tPixels[y * _nWidth + x]; }

    /// Copies `source` in with its upper left at (x, y), and repeats its edge `margin` pixels outward.
    void paste(const Picture& source, int x, int y, int margin);

    void savePng(const std::filesystem::path& file) const;

private:
    void tintClearPixel(int x, int y);

    int _nWidth;
    int _nHeight;
    std::vector<Pixel> _tPixels;
};

/// Draws a frame at the origin of a cairo context. Throws when its SVG cannot be drawn.
void drawFrame(cairo_t* context, const Frame& frame);

}  // namespace sheet_packer
