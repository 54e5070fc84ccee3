/*
 * Picks the music for a theme: 11 has its own list, any other id shares one.
 */
#include "core/Sounds.h"

namespace glyphora {

std::span<const char* const> tSoundGamingThemes(int themeID) {
    // Static arrays keep the returned span valid.
    static constexpr const char* kCommonMusic[] = {"gaming_theme1_1.mp3"};
    static constexpr const char* kTheme11Music[] = {"gaming_theme11_1.mp3"};
    return themeID == 11 ? kTheme11Music : kCommonMusic;
}

}  // namespace glyphora
