#pragma once

#include "data/ThemeInfo.h"
#include "engine/Text.h"

namespace glyphora {

/// Gives a label the font and the colours that a theme names for it.
inline void applyTextStyle(engine::Text& text, const ThemeTextStyle& style) {
    text.setFontName(style.fontFile);
    text.setFontSize(style.fontSize);
    text.setLineSpacing(style.lineSpace);
    text.setTextColor(style.fontColor);
    text.enableOutline(style.outlineColor, static_cast<float>(style.outlineSize));
}

}  // namespace glyphora
