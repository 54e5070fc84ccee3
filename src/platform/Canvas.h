#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace platform {

/// A picture that the canvas can draw, with premultiplied alpha. It must not outlive its canvas.
class Texture {
public:
    virtual ~Texture() = default;

    /// In pixels.
    virtual Size size() const = 0;
};

/// A corner of a triangle. The position is in pixels of the frame and `uv` in shares of the texture, both
/// from the upper left. The colour is premultiplied, so one with alpha 0 adds its light.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

enum class Blend {
    kOver,   ///< Paints over what is there.
    kCopy,   ///< Takes the place of what is there. On black it looks like `kOver`, and costs less.
    kErase,  ///< Takes away what is there, as far as the triangles are opaque. For use inside a layer.
};

/// Draws textured triangles into the frame, with linear filtering.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// The size of the game's picture in pixels. Its shape stays the same for the whole run.
    virtual Size frameSize() const = 0;

    /// The PNG file at `path`, or null when it is none. The pixels may be read as late as the first draw.
    virtual std::shared_ptr<Texture> loadTexture(const std::string& path) = 0;
    /// A transparent texture, to be filled with `updateTexture`.
    virtual std::shared_ptr<Texture> createTexture(int width, int height) = 0;
    /// `pixels` are premultiplied, row by row from the top of `area`.
    virtual void updateTexture(Texture& texture, Rect area, std::span<const Color> pixels) = 0;

    /// Clears the frame to black.
    virtual void beginFrame() = 0;
    /// One draw call. Without a texture the triangles have their corners' colours.
    virtual void drawTriangles(Texture* texture, Blend blend, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
    /// Limits drawing to an area, in pixels from the upper left. The limit holds inside layers too.
    virtual void setClip(std::optional<Rect> area) = 0;
    /// Draws into a transparent layer of the frame's size until `endLayer` paints it over what was there.
    virtual void beginLayer() = 0;
    virtual void endLayer() = 0;
    virtual void endFrame() = 0;

    /// One line on the textures alive: how many, what they take, and the files they come from.
    virtual std::string getCachedTextureInfo() const = 0;
};

/// The coverage of one character, row by row from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the top of the first row.
    std::vector<std::uint8_t> coverage;
};

/// A font file. Measures are shares of the font size and are the same at every size.
class Font {
public:
    virtual ~Font() = default;

    /// The height of a capital letter above the baseline.
    virtual float capHeight() = 0;
    /// How far the pen moves for `character`, with its kerning against `previous` (0 at a line's start).
    virtual float advance(char32_t previous, char32_t character) = 0;
    /// The character at a font size in pixels, grown on every side by `outline` pixels.
    virtual GlyphBitmap rasterize(char32_t character, int pixelSize, int outline) = 0;
};

class Fonts {
public:
    virtual ~Fonts() = default;

    /// Null when the file is no font.
    virtual std::shared_ptr<Font> open(const std::string& path) = 0;
};

}  // namespace platform
