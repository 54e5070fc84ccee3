/*
 * Measures and draws single glyphs with SDL_ttf. Each font opens its file twice: one face stays at
 * a large fixed size for measuring, while the other changes to whatever size is drawn. Measures
 * are divided by the fixed size, so they are fractions of the font size, and advances are cached.
 * A drawn glyph is cropped to its ink and, for an outline, grown by a radius.
 */
#include "host/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "host/Owned.h"

namespace host {
namespace {

using platform::GlyphBitmap;
using Face = Owned<TTF_Font, TTF_CloseFont>;

/// Measures come in whole pixels, so they are taken at a size where that is exact enough.
constexpr int kMeasuringSize = 1000;

// In pixels at the face's current size. `left` runs from the pen to the ink, and `top` from the
// baseline up.
struct Metrics {
    int left = 0;
    int top = 0;
    int advance = 0;
};

Metrics metricsOf(TTF_Font* face, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(face, character, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
    return metrics;
}

// Null when the file cannot be opened as a font.
Face openFace(const std::string& path) {
    Face face(TTF_OpenFont(path.c_str(), kMeasuringSize));
    if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// The inked part of a rendered line whose pen stands at (`penX`, `baseline`).
GlyphBitmap cropped(const SDL_Surface& line, int penX, int baseline) {
    const auto alphaAt = [&](int x, int y) {
        // The pitch counts bytes, so the row is found before the pointer is taken as one to 32-bit
        // pixels.
        const auto* row = static_cast<const std::uint8_t*>(line.pixels) + y * line.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> line.format->Ashift);
    };
    // `right` and `bottom` lie one past the ink. Rows are visited downwards, so `bottom` needs no
    // maximum, and it is still 0 when there was no ink, as for a space.
    int left = INT_MAX, top = INT_MAX, right = 0, bottom = 0;
    for (int y = 0; y < line.h; ++y) {
        for (int x = 0; x < line.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (bottom == 0) return {};
    // With ink in columns 3 to 7 and the pen at 1, the width is 8 - 3 = 5 and `left` is 2.
    GlyphBitmap glyph{right - left, bottom - top, left - penX, baseline - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) glyph.coverage.push_back(alphaAt(x, y));
    }
    return glyph;
}

bool isInside(const GlyphBitmap& glyph, int x, int y) {
    // Pixels on the rim count as edge, which also keeps the neighbours read below within the
    // bitmap.
    if (x == 0 || y == 0 || x == glyph.width - 1 || y == glyph.height - 1) return false;
    const std::uint8_t* ink = &glyph.coverage[y * glyph.width + x];
    // The bitwise "and" is 255 only when the pixel and its four neighbours are all fully covered.
    return (*ink & ink[-1] & ink[1] & ink[-glyph.width] & ink[glyph.width]) == 255;
}

/// Stamps a disc on every pixel of the edge. A partly covered pixel lies partly outside the glyph's edge, so
/// its disc is smaller by as much, which keeps the grown edge smooth.
GlyphBitmap grown(const GlyphBitmap& glyph, int radius) {
    const int span = 2 * radius + 1;
    // Holds 255 times the distance left to the rim, negative outside it. For radius 2 that is 510
    // in the centre, 255 one pixel away, 0 at two and -211 in the corner.
    std::vector<int> disc;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x)
            disc.push_back(std::lround((radius - std::hypot(x, y)) * 255));
    }
    GlyphBitmap result{glyph.width + 2 * radius, glyph.height + 2 * radius, glyph.left - radius,
                       glyph.top + radius};
    result.coverage.resize(result.width * result.height);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int ink = glyph.coverage[y * glyph.width + x];
            // An inner pixel needs no disc, since the discs of the edge pixels make all of the
            // growth.
            if (isInside(glyph, x, y)) {
                result.coverage[(y + radius) * result.width + x + radius] = 255;
                continue;
            }
            for (int row = 0; ink > 0 && row < span; ++row) {
                // The result is larger by `radius` on each side, so a disc centred on the glyph's
                // pixel starts at plain `x`, `y` here.
                std::uint8_t* target = &result.coverage[(y + row) * result.width + x];
                for (int column = 0; column < span; ++column) {
                    // The lower bound is what is already there, so overlapping discs keep the
                    // greater value. With radius 2 and ink 128, a pixel two away gets 0 + 128, and
                    // the corner's -211 + 128 changes nothing.
                    target[column] = std::clamp<int>(disc[row * span + column] + ink, target[column], 255);
                }
            }
        }
    }
    return result;
}

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

class SdlFont : public platform::Font {
public:
    explicit SdlFont(const std::string& path) : _pMeasuring(openFace(path)), _pDrawing(openFace(path)) {}

    bool isOpen() const { return _pMeasuring && _pDrawing; }

    float capHeight() override {
        // The top of a flat capital, so 700 pixels at the measuring size give 0.7.
        return static_cast<float>(metricsOf(_pMeasuring.get(), 'H').top) / kMeasuringSize;
    }

    float advance(char32_t previous, char32_t character) override {
        // The pair is the key because kerning depends on both characters. An advance of 600 with a
        // kerning of -40 is kept as 0.56.
        const auto [entry, isNew] = _tAdvances.try_emplace({previous, character});
        if (isNew) {
            const int pixels = metricsOf(_pMeasuring.get(), character).advance + kerning(previous, character);
            entry->second = static_cast<float>(pixels) / kMeasuringSize;
        }
        return entry->second;
    }

    GlyphBitmap rasterize(char32_t character, int pixelSize, int outline) override {
        TTF_Font* face = _pDrawing.get();
        // After a failure `_nDrawingSize` keeps its old value, so the next call tries to set the
        // size again.
        if (pixelSize != _nDrawingSize && TTF_SetFontSize(face, pixelSize) != 0) return {};
        _nDrawingSize = pixelSize;
        const Metrics metrics = metricsOf(face, character);
        const Owned<SDL_Surface, SDL_FreeSurface> line(
            TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
        if (!line) return {};
        // Ink that reaches left of the pen shifts the pen right by as much, and a glyph taller
        // than the ascent pushes the baseline down.
        const GlyphBitmap glyph =
            cropped(*line, std::max(0, -metrics.left), std::max(TTF_FontAscent(face), metrics.top));
        return outline > 0 && glyph.width > 0 ? grown(glyph, outline) : glyph;
    }

private:
    /// SDL_ttf applies a modern font's kerning only to whole texts, so the pair is measured as one.
    int kerning(char32_t previous, char32_t character) {
        // There is no pair at a text's start, and the measuring call takes 16-bit characters.
        if (previous == 0 || std::max(previous, character) > 0xffff) return 0;
        const auto first = static_cast<Uint16>(previous);
        const auto second = static_cast<Uint16>(character);
        // All but the kerning cancels out. With H 700 wide, A and V 650 each and a kerning of -80,
        // this is 2620 - 2050 - 2050 + 1400 = -80.
        return fencedWidth({first, second}) - fencedWidth({first}) - fencedWidth({second}) + fencedWidth({});
    }

    /// A letter that kerns with nothing stands at both ends, to keep overhanging ink out of the measure.
    int fencedWidth(std::vector<Uint16> text) {
        // The map copies the key, so `text` can be changed afterwards.
        const auto [entry, isNew] = _tFencedWidths.try_emplace(text);
        if (!isNew) return entry->second;
        text.insert(text.begin(), 'H');
        // The 0 ends the text for SDL_ttf.
        text.insert(text.end(), {'H', 0});
        TTF_SizeUNICODE(_pMeasuring.get(), text.data(), &entry->second, nullptr);
        return entry->second;
    }

    // Must stay the first member, so that SDL_ttf is started before the faces open and stopped
    // after they close.
    Library _library;
    Face _pMeasuring;
    Face _pDrawing;
    int _nDrawingSize = kMeasuringSize;
    std::map<std::pair<char32_t, char32_t>, float> _tAdvances;
    std::map<std::vector<Uint16>, int> _tFencedWidths;
};

}  // namespace

std::shared_ptr<platform::Font> SdlFonts::open(const std::string& path) {
    std::shared_ptr<platform::Font>& opened = _tOpened[path];
    // A file that failed leaves a null entry, so the next call tries it again.
    if (!opened) {
        if (auto font = std::make_shared<SdlFont>(path); font->isOpen()) opened = font;
    }
    return opened;
}

}  // namespace host
