#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace platform {
class Font;
}

namespace engine {

/// The characters of UTF-8 text. A byte that belongs to none becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

struct TextFormat {
    float fontSize = 30;
    float lineSpace = 0;     ///< Added between lines.
    Size box;                ///< Lines wrap at a width above 0; the font shrinks to fit a height above 0.
    float maxLineWidth = 0;  ///< Above 0, the font shrinks until no line is longer.
    Vec2 align{0.5f, 0.5f};  ///< Within the box: 0 is left or bottom, 1 right or top.
};

/// A text broken into lines, with the place of each character.
struct TextLayout {
    struct Character {
        char32_t code;
        Vec2 pen;  ///< On the baseline, from the lower left of the text.
    };

    TextLayout() = default;
    TextLayout(std::string_view text, platform::Font& font, const TextFormat& format);

    std::vector<Character> characters;
    Vec2 end;  ///< The pen after the last character.
    Size size;
    float fontSize = 0;  ///< After shrinking.
};

}  // namespace engine
