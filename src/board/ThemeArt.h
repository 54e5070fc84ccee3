#pragma once

#include <string>

#include "engine/Node.h"

// The themed pictures and effects that wheel, preview, grid and controls have in common.
namespace glyphora {

/// The one theme with a meteor and drifting stars.
inline constexpr int kNightThemeID = 7;

std::string glyphFrame(int themeID, const std::string& letter);

/// Plays the theme's burst of the effect layout `layout` over the other children of `parent`.
void playLetterEffect(engine::Node& parent, const std::string& layout, int themeID, engine::Vec2 position);

}  // namespace glyphora
