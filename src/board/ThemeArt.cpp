/*
 * Chooses art by theme: a letter's picture through a name built from the letter, and a one-shot
 * effect through a name such as `theme3`.
 */
#include "board/ThemeArt.h"

#include "data/ThemeInfo.h"
#include "screen/Csb.h"

namespace glyphora {

std::string glyphFrame(int themeID, const std::string& letter) {
    return themeFrame(themeID, "theme_icon_letter_" + letter + "_001.png");
}

void playLetterEffect(engine::Node& parent, const std::string& layout, int themeID, engine::Vec2 position) {
    playOneShot(parent, layout, "theme" + std::to_string(themeID), position, 1);
}

}  // namespace glyphora
