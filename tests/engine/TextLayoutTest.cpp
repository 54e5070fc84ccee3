/*
 * Checks how text is broken into lines and shrunk to fit a box. A made-up font, in which all
 * characters have the same width, lets the expected breaks and sizes be worked out by hand. The
 * tests lay out short strings and compare either the characters line by line or the font size
 * chosen.
 */
#include "engine/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"

namespace engine {
namespace {

/// Every character is as wide as the font size.
struct SquareFont : platform::Font {
    // Measures are fractions of the font size, so an advance of 1 makes a character 20 wide at
    // size 20.
    float capHeight() override { return 0.7f; }
    float advance(char32_t, char32_t) override { return 1; }
    platform::GlyphBitmap rasterize(char32_t, int, int) override { return {}; }
};

TextLayout layOut(std::string_view text, const TextFormat& format) {
    // The font ends with this call, so callers may read just the finished characters and size.
    SquareFont font;
    return {text, font, format};
}

/// The characters without blanks, and a bar between lines.
std::u32string linesOf(const TextLayout& layout) {
    std::u32string lines;
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        // Lines are not marked in the layout. A change of pen height between neighbours shows
        // where one ends.
        if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) lines += U'|';
        lines += layout.characters[i].code;
    }
    return lines;
}

TEST(TextLayout, BreaksLinesBetweenWords) {
    // At size 20 a width of 140 holds seven characters. "one two" fills it exactly, while "bien"
    // moves down to keep its exclamation mark, though "oh bien" would fit. Each invalid byte
    // becomes one replacement character.
    const std::pair<std::string_view, std::u32string> kSevenWide[] = {
        {"one two three", U"onetwo|three"},
        {"a\nb c", U"a|bc"},
        {"été hôt", U"étéhôt"},
        {"oh bien !", U"oh|bien!"},
        {"a\xff\xc3", U"a\ufffd\ufffd"},
    };
    for (const auto& [text, lines] : kSevenWide) {
        const TextLayout layout = layOut(text, {.fontSize = 20, .box = {140, 0}});
        EXPECT_TRUE(linesOf(layout) == lines) << text;
        EXPECT_EQ(layout.fontSize, 20) << text;
    }
}

TEST(TextLayout, ShrinksJustEnoughToFit) {
    const struct {
        std::string_view text;
        TextFormat format;
        float largestThatFits;
    } kCases[] = {
        {"five. more.", {.fontSize = 40, .box = {200, 50}}, 20},
        {"five. more.", {.fontSize = 40, .maxLineWidth = 110}, 10},
        {"unbreaking", {.fontSize = 40, .box = {200, 0}}, 20},
    };
    for (const auto& [text, format, largest] : kCases) {
        const float size = layOut(text, format).fontSize;
        EXPECT_LE(size, largest) << text;
        // The search need not hit the limit exactly, but may stay at most 5 percent below it.
        EXPECT_GT(size, largest * 0.95f) << text;
    }
}

}  // namespace
}  // namespace engine
