/*
 * Turns UTF-8 text into characters with pen positions, measured from the lower left with y
 * pointing up. The constructor decodes the text, then wraps and measures it at ever smaller font
 * sizes until it fits or the floor is reached, and only then places it. Widths stay in font sizes
 * until the end, so a limit in points is divided by the font size before wrapping. Each line is a
 * view into the decoded string, which must outlive the lines.
 */
#include "engine/TextLayout.h"

#include <algorithm>
#include <bit>

#include "platform/Canvas.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.25f;
constexpr float kShrinkStep = 0.96f;
// The loop tests this after a layout, so the result can end a little below it: 8.1 that does not
// fit becomes 7.776 and stays.
constexpr float kSmallestFontSize = 8;

struct Line {
    std::u32string_view text;
    float width;  ///< In font sizes, like every width in this file.
};

float widthOf(std::u32string_view text, platform::Font& font) {
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) width += font.advance(i ? text[i - 1] : 0, text[i]);
    return width;
}

/// French sets a blank before some marks, and a line must not start with one of them.
bool canBreakAt(std::u32string_view text, std::size_t i) {
    constexpr std::u32string_view kClinging = U"!?:;»";
    return text[i] == U' ' &&
           (i + 1 == text.size() || kClinging.find(text[i + 1]) == std::u32string_view::npos);
}

/// The length of the first line of `text`. A word that is too long by itself gets a line of its own.
std::size_t firstLineLength(std::u32string_view text, platform::Font& font, float limit) {
    // 0 stands for "no break yet", so a blank at the very start of a line is never a break.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return i;
        if (canBreakAt(text, i)) lastBreak = i;
        width += font.advance(i ? text[i - 1] : 0, text[i]);
        // With advances of 0.5 and a limit of 2, "ab cd" passes the limit at "d" and is cut at
        // index 2, giving "ab". Without an earlier break the scan runs on to the first one. A
        // limit of 0 or less leaves only line feeds to break at.
        if (limit > 0 && width > limit && lastBreak > 0) return lastBreak;
    }
    return text.size();
}

std::vector<Line> wrap(std::u32string_view text, platform::Font& font, float limit) {
    std::vector<Line> lines;
    while (true) {
        const std::u32string_view line = text.substr(0, firstLineLength(text, font, limit));
        lines.push_back({line, widthOf(line, font)});
        if (line.size() == text.size()) return lines;
        // Also drops the blank or line feed at the break. Text that ends in a line feed therefore
        // gets an empty last line, and empty text gives one empty line.
        text.remove_prefix(line.size() + 1);
    }
}

Size extentOf(const std::vector<Line>& lines, float fontSize, float lineSpace) {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    // The space lies only between lines: two lines at size 20 with a space of 4 take 2 * (25 + 4)
    // - 4 = 54.
    return {widest * fontSize,
            static_cast<float>(lines.size()) * (fontSize * kLineHeight + lineSpace) - lineSpace};
}

bool fits(Size extent, const TextFormat& format) {
    // The tolerance absorbs rounding, since a width was divided by the font size and is multiplied
    // by it again.
    const auto within = [](float length, float limit) { return limit <= 0 || length <= limit + 0.01f; };
    return within(extent.width, format.box.width) && within(extent.width, format.maxLineWidth) &&
           within(extent.height, format.box.height);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the length of the sequence: 0 for ASCII, 2 to 4 for a lead byte, 1
        // for a stray continuation byte. For C3 A9 the length is 2, the lead leaves 3, and 3 << 6
        // | 0x29 is U+00E9.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7f >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops before a byte that does not continue the sequence, so a broken character does not
        // swallow the next one.
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3f);
        characters.push_back(missing > 0 || length == 1 || length > 4 ? U'\ufffd' : code);
    }
    return characters;
}

TextLayout::TextLayout(std::string_view text, platform::Font& font, const TextFormat& format) {
    const std::u32string codes = decodeUtf8(text);
    std::vector<Line> lines;
    Size extent;
    for (fontSize = format.fontSize;; fontSize *= kShrinkStep) {
        // Wraps afresh on each pass, because a smaller font has room for more: a box of 200 holds
        // 6.67 font sizes at 30 and 6.94 at 28.8.
        lines = wrap(codes, font, format.box.width / fontSize);
        extent = extentOf(lines, fontSize, format.lineSpace);
        if (fits(extent, format) || fontSize <= kSmallestFontSize) break;
    }
    size = {format.box.width > 0 ? format.box.width : extent.width,
            format.box.height > 0 ? format.box.height : extent.height};

    // Capitals stand in the middle of their line, which is where the eye expects a title on a button.
    const float top = extent.height + (size.height - extent.height) * format.align.y;
    float baseline = top - fontSize * (kLineHeight + font.capHeight()) / 2;
    for (const Line& line : lines) {
        float x = (size.width - line.width * fontSize) * format.align.x;
        char32_t previous = 0;
        for (const char32_t code : line.text) {
            const float own = font.advance(0, code) * fontSize;
            x += font.advance(previous, code) * fontSize;
            // The pen is set back by the character's own advance, so what the pair adds or takes
            // away shifts this character and not the next. Blanks move the pen but are not stored.
            if (code != U' ') characters.push_back({code, {x - own, baseline}});
            previous = code;
        }
        end = {x, baseline};
        baseline -= fontSize * kLineHeight + format.lineSpace;
    }
}

}  // namespace engine
