#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/ThemeInfo.h"

namespace glyphora {

/// The theme and the background in force, and which others the player may have.
class ThemeState {
public:
    int _nCurThemeID = 0;        ///< 0 follows each level's own theme. Never 0 after a load.
    int _currentThemeSubId = 1;  ///< The background: 0 is the player's picture, 1 the theme's own.
    std::vector<int> _tUnlockedThemeIDs;
    std::string _adUnlockInfo;  ///< The backgrounds unlocked by a video: ",9_1,9_2".
    std::string _nThemeResourceVersion = "0";

    void saveCurThemeID(int themeID);
    void saveCurrentThemeSubId(int background);
    void saveThemeResourceVersion(const std::string& version);
    /// On the very first launch, takes the theme that the install campaign advertised.
    void saveCurThemeIDFormAdset(std::string_view campaign);

    /// Whether the background still waits for its reward video.
    bool isBackgroundLocked(const ThemeInfo& theme, int background) const;
    void saveAdUnlockInfo(int themeID, int background);
    /// The themes obtained in another way than by their level.
    std::vector<int> getThemesIDsGot() const;

protected:
    void load();
    void saveUnlockedThemeIDs();
};

}  // namespace glyphora
