#pragma once

#include <string>
#include <string_view>

#include "platform/Singleton.h"

namespace glyphora {

/// What is fixed when the game is built. Each field starts at the value of the CMake option of its name;
/// cmake/BuildSettings.cmake says what each is for.
struct BuildSettings : platform::Singleton<BuildSettings> {
    BuildSettings();

    /// Replaces the setting of that name, before the boot. Throws `std::invalid_argument` when there is no
    /// such setting or the text is no value for it.
    void set(std::string_view name, std::string_view value);

    std::string APPVersion;
    std::string versionRegion;

    bool OPEN_ENCODE_DECODE_ON_MOBILE = false;
    bool OPEN_DISPLAY_STATS = false;
    bool OPEN_SCREEN_LOG = false;
    bool OPEN_CHEAT_BUTTON = false;
    bool OPEN_GM_TOOL = false;

    std::string netUrl;
    std::string logUrl;
    std::string ADUrl;
    std::string CoinUrl;
    std::string strAskUrl;
    std::string strFacebookUrl;
    std::string strAppEvaluateUrl;
    std::string maskCoverAnimationSwitchUrl;
    std::string themeUpdateUrl;
    std::string themeUpdateDownloadUrl;
    std::string themePackageUrl;
    std::string dictionaryUrl;

    float ANIMATION_INTERVAL = 0;
    float SCREEN_FIT_SIZE_WIDTH = 0;
    float SCREEN_FIT_SIZE_HEIGHT = 0;
};

inline const BuildSettings& buildSettings() {
    return BuildSettings::getInstance();
}

}  // namespace glyphora
