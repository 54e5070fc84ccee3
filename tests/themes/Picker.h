/*
 * Shares the theme picker's row numbers, a player with a stored theme, and the taps that open the
 * picker from a level.
 */
#pragma once

#include "support/Game.h"

namespace glyphora {

inline constexpr int kLevel = 101001;
inline constexpr int kSpringRow = 1;
inline constexpr int kPetRow = 3;
inline constexpr int kBeachRow = 5;

inline support::Player withTheme(int themeID) {
    return {.stored = {{"curThemeID", std::to_string(themeID)}, {"hasRandomedTheme", "yes"}}};
}

// Rows count from 1: themeRow(5) gives "ThemeSelectItemNode[5]".
inline std::string themeRow(int row) {
    return "ThemeSelectItemNode[" + std::to_string(row) + "]";
}

inline pilot::Pilot& openPicker(pilot::Pilot& game) {
    return game.wait(1).tap("DesktopUILayer/Button_menu").wait(1).tap("Button_theme").wait(1.5f);
}

}  // namespace glyphora
