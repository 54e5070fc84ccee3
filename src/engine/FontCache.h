#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Geometry.h"
#include "platform/Canvas.h"
#include "platform/Singleton.h"

namespace engine {

/// The open fonts, and the pictures of the characters drawn so far. The pictures of every font and size
/// share a few textures, so that texts are drawn in one batch.
class FontCache : public platform::Singleton<FontCache> {
public:
    struct Glyph {
        platform::Texture* texture = nullptr;  ///< Null for a blank.
        Rect source;
        Vec2 offset;  ///< From the pen to the picture's lower left, in pixels.
    };

    void setAlias(std::string alias, std::string file) { _tAliases[std::move(alias)] = std::move(file); }
    /// By file name or alias. Null, and reported, when there is no such font.
    platform::Font* font(const std::string& name);
    /// Valid until the next `trim`.
    const Glyph& glyph(platform::Font& font, char32_t character, int pixelSize, int outline);
    /// Starts afresh when too many pictures have piled up. For use between frames.
    void trim();

private:
    Glyph store(const platform::GlyphBitmap& bitmap);
    Vec2 reserve(Size size);

    std::map<std::string, std::string> _tAliases;
    std::map<std::string, std::shared_ptr<platform::Font>> _tFonts;
    std::map<std::tuple<char32_t, int, int, platform::Font*>, Glyph> _tGlyphs;
    std::vector<std::shared_ptr<platform::Texture>> _tPages;
    Vec2 _cursor;
    float _fRowHeight = 0;
};

}  // namespace engine
