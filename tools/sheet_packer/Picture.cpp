/*
 * Renders a frame's SVG into pixels, joins pictures together and writes them as PNG. Cairo and
 * librsvg work with colours multiplied by alpha, so a drawn frame is converted to straight alpha
 * first, and only then do its clear pixels borrow colour from their neighbours. Pixels lie row by
 * row in one vector, without padding, which both the drawing and the PNG writing depend on.
 */
#include "sheet_packer/Picture.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <memory>

namespace sheet_packer {
namespace {

// Cairo's pixel is a native 32-bit value with alpha on top, so shifts work in either byte order.
// Half of alpha is added to round to nearest: a channel of 64 at alpha 128 gives (16320 + 64) /
// 128 = 128. The early return avoids dividing by zero, and the cap keeps a channel larger than its
// alpha from wrapping.
Pixel straighten(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(
            std::min(255u, ((premultiplied >> shift & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

void drawFrame(cairo_t* context, const Frame& frame) {
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(frame.svg.data()), frame.svg.size(),
                                  &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(frame.width), static_cast<double>(frame.height)};
    // A failed load skips the rendering, so the error holds the message of whichever step failed.
    if (!svg || !rsvg_handle_render_document(svg.get(), context, &viewport, &error)) {
        throw std::runtime_error(fmt::format("frame '{}': {}", frame.name, error->message));
    }
}

Picture::Picture(int width, int height) : _nWidth(width), _nHeight(height), _tPixels(width * height) {}

Picture::Picture(const Frame& frame) : Picture(frame.width, frame.height) {
    // Cairo draws straight into this buffer, so it is declared before the surface and thereby
    // destroyed after it. It starts at zero, which is fully clear.
    std::vector<std::uint32_t> drawn(_tPixels.size());
    const std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(drawn.data()),
                                            CAIRO_FORMAT_ARGB32, _nWidth, _nHeight,
                                            _nWidth * sizeof(std::uint32_t)),
        cairo_surface_destroy);
    const std::shared_ptr<cairo_t> context(cairo_create(surface.get()), cairo_destroy);
    drawFrame(context.get(), frame);
    // Cairo may hold back drawing, so the buffer is complete only after the flush.
    cairo_surface_flush(surface.get());

    std::ranges::transform(drawn, _tPixels.begin(), straighten);
    for (int y = 0; y < _nHeight; ++y) {
        for (int x = 0; x < _nWidth; ++x) {
            if (at(x, y).alpha == 0) tintClearPixel(x, y);
        }
    }
}

void Picture::tintClearPixel(int x, int y) {
    Pixel strongest;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, _nHeight - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, _nWidth - 1); ++column) {
            // A tinted pixel keeps alpha 0 and so never counts as a stronger neighbour. The colour
            // therefore spreads one pixel at most, whatever the order of the scan, and a pixel
            // with only clear neighbours stays black.
            if (at(column, row).alpha > strongest.alpha) strongest = at(column, row);
        }
    }
    _tPixels[y * _nWidth + x] = {strongest.red, strongest.green, strongest.blue, 0};
}

void Picture::paste(const Picture& source, int x, int y, int margin) {
    // For a source 10 wide and a margin of 2, columns run from -2 to 11: the first two repeat
    // column 0 and the last two column 9. Pixels are replaced, not blended. The target is not
    // checked for bounds, so the caller must leave room for the margin on each side.
    for (int row = -margin; row < source.height() + margin; ++row) {
        for (int column = -margin; column < source.width() + margin; ++column) {
            _tPixels[(y + row) * _nWidth + x + column] =
                source.at(std::clamp(column, 0, source.width() - 1), std::clamp(row, 0, source.height() - 1));
        }
    }
}

void Picture::savePng(const std::filesystem::path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_nWidth),
                    .height = static_cast<png_uint_32>(_nHeight),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The pixels are handed over as raw bytes, so the field order of Pixel must match the RGBA
    // format. A row stride of 0 lets libpng derive it from the width.
    if (!png_image_write_to_file(&image, file.c_str(), 0, _tPixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), image.message));
    }
}

}  // namespace sheet_packer
