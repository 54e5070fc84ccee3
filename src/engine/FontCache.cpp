/*
 * Opens fonts on first use and packs the pictures of their characters into shared square textures.
 * glyph has a picture made once per key; store turns it into pixels and uploads it to the spot
 * that reserve hands out on the last page, row by row. The glyph records point into the pages, so
 * trim drops both together.
 */
#include "engine/FontCache.h"

#include <algorithm>

#include "engine/Files.h"
#include "platform/Services.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 3;
/// Clear pixels around each picture, so that filtering takes nothing from a neighbour.
constexpr float kGap = 2;

}  // namespace

platform::Font* FontCache::font(const std::string& name) {
    const auto alias = _tAliases.find(name);
    const std::string& file = alias == _tAliases.end() ? name : alias->second;
    // A failed load leaves a null entry, so a missing font is searched for and reported once.
    // Aliases of one file share its entry.
    const auto [entry, isNew] = _tFonts.try_emplace(file);
    if (isNew) {
        const auto open = [](const std::string& path, const std::string&) {
            auto opened = platform::services().fonts.open(path);
            // Throwing makes load try the next copy of the file.
            if (!opened) throw ResourceError(path + ": not a font");
            return opened;
        };
        entry->second = Files::getInstance().load(file, open).value_or(nullptr);
    }
    return entry->second.get();
}

const FontCache::Glyph& FontCache::glyph(platform::Font& font, char32_t character, int pixelSize,
                                         int outline) {
    // The font's address can be part of the key because opened fonts stay in _tFonts. Map entries
    // do not move, so the returned reference holds while others are added.
    const auto [entry, isNew] = _tGlyphs.try_emplace({character, pixelSize, outline, &font});
    if (isNew) entry->second = store(font.rasterize(character, pixelSize, outline));
    return entry->second;
}

void FontCache::trim() {
    if (_tPages.size() <= kMostPages) return;
    // _cursor can keep its old value, since reserve resets it when there is no page.
    _tGlyphs.clear();
    _tPages.clear();
}

FontCache::Glyph FontCache::store(const platform::GlyphBitmap& bitmap) {
    const Size size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    // Blanks and pictures of more than 1020 pixels a side get no texture; 1020 is the most that
    // fits a new page with a gap on both sides.
    if (bitmap.coverage.empty() || std::max(size.width, size.height) > kPageSide - 2 * kGap) return {};
    std::vector<Color> pixels;
    pixels.reserve(bitmap.coverage.size());
    // Equal channels make white with the alpha already multiplied in.
    for (const std::uint8_t coverage : bitmap.coverage)
        pixels.push_back({coverage, coverage, coverage, coverage});

    const Vec2 corner = reserve(size);
    // Must follow reserve, which may have just added this page.
    platform::Texture& page = *_tPages.back();
    platform::services().canvas.updateTexture(page, {corner.x, corner.y, size.width, size.height}, pixels);
    // One clear pixel is drawn all round, so that the edges fade out at any scale.
    return {&page,
            {corner.x - 1, corner.y - 1, size.width + 2, size.height + 2},
            {static_cast<float>(bitmap.left - 1), static_cast<float>(bitmap.top - bitmap.height - 1)}};
}

Vec2 FontCache::reserve(Size size) {
    // A picture 30 wide at x = 1000 would need 1032, so it starts a new row. The height is tested
    // after that, as the new row may not fit the page.
    if (_cursor.x + size.width + kGap > kPageSide) {
        _cursor = {kGap, _cursor.y + _fRowHeight + kGap};
        _fRowHeight = 0;
    }
    if (_tPages.empty() || _cursor.y + size.height + kGap > kPageSide) {
        _tPages.push_back(platform::services().canvas.createTexture(kPageSide, kPageSide));
        _cursor = {kGap, kGap};
        _fRowHeight = 0;
    }
    const Vec2 corner = _cursor;
    _cursor.x += size.width + kGap;
    _fRowHeight = std::max(_fRowHeight, size.height);
    return corner;
}

}  // namespace engine
