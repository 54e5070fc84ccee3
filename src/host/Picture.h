#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace host {

/// Multiplies each pixel's colour by its alpha.
void premultiply(std::span<platform::Color> pixels);

/// A picture in memory: premultiplied pixels, row by row from the top.
struct Picture {
    /// No texture may be longer than this on a side.
    static constexpr int kMaxSide = 8192;
    /// No picture file may be larger than this.
    static constexpr std::size_t kMaxFileBytes = 64 << 20;

    int width = 0;
    int height = 0;
    std::vector<platform::Color> pixels;

    /// The picture in the bytes of a file of any common format, or nothing when they hold none.
    static std::optional<Picture> decode(std::string_view bytes);
    static std::optional<Picture> load(const std::string& path);
    /// The size of the PNG file at `path`, from its header alone.
    static std::optional<platform::Size> measurePng(const std::string& path);

    /// A copy of the same shape with no side longer than `maxSide`.
    Picture shrunkTo(int maxSide) const;
    /// The bytes of a JPEG file that shows the picture over black.
    std::string toJpeg() const;
    /// For opaque pictures. Throws `HostError` when the file cannot be written.
    void savePng(const std::string& path) const;
};

}  // namespace host
