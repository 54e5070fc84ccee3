/*
 * Settles which theme and background are in force and which themes the furthest level has opened.
 * A load reads the stored choice, falls back to the level's own theme, replaces a theme whose
 * package is absent, and lastly makes the one-time random draw. It asks for the furthest level, so
 * Progress must be loaded before it. The list of unlocked themes is not stored but rebuilt from
 * the theme table.
 */
#include "player/ThemeState.h"

#include <fmt/core.h>

#include "core/StoredValues.h"
#include "core/Text.h"
#include "platform/HelpFunc.h"
#include "platform/Services.h"
#include "player/SaveManager.h"
#include "player/StoredFields.h"

namespace glyphora {
namespace {

/// Stands in for a theme whose art has gone.
constexpr int kFallbackThemeID = 2;
/// What a campaign's name calls the themes, in the order of their IDs.
constexpr std::string_view kCampaignWords[] = {"spring",     "sky",   "forest",  "tiramisu", "beach",
                                               "mothersday", "night", "leisure", "pet"};

std::string backgroundEntry(int themeID, int background) {
    return fmt::format("{}_{}", themeID, background);
}

}  // namespace

void ThemeState::saveCurThemeID(int themeID) {
    setStr("curThemeID", _nCurThemeID = themeID);
}

void ThemeState::saveCurrentThemeSubId(int background) {
    setStr("currentThemeSubId", _currentThemeSubId = background);
}

void ThemeState::saveThemeResourceVersion(const std::string& version) {
    setStr("themeResourceVersion", _nThemeResourceVersion = version);
}

void ThemeState::saveCurThemeIDFormAdset(std::string_view campaign) {
    if (!saveManager()._firstLanuchApp) return;
    // The order of the list decides, not the order in the campaign's name: "beach_sky" gives
    // "sky". The match is case-sensitive, so "Forest" finds nothing.
    const auto word = std::ranges::find_if(
        kCampaignWords, [&](std::string_view each) { return campaign.find(each) != std::string_view::npos; });
    if (word == std::end(kCampaignWords)) return;
    // The position in the list gives the ID, so a word must keep its place: "forest" at index 2
    // stands for theme 3.
    const int themeID = static_cast<int>(word - kCampaignWords) + 1;
    // A theme that cannot be shown is not taken, and the present one stays.
    if (!isThemePackagePresent(themeID)) return;
    cst::helpFunc().trackEventCust("af_adsChangeTheme", "change", "theme", "1");
    saveCurThemeID(themeID);
}

bool ThemeState::isBackgroundLocked(const ThemeInfo& theme, int background) const {
    // A background that the theme does not list under AdUnlock is never locked. The stored text is
    // split and compared entry by entry, because a plain search would find "1_1" inside "11_1".
    return contains(theme.AdUnlock, background) &&
           !contains(split(_adUnlockInfo, ','), backgroundEntry(theme.ID, background));
}

void ThemeState::saveAdUnlockInfo(int themeID, int background) {
    // Each entry brings its own comma in front, so appending needs no case for the empty text.
    // Repeating an entry does not change what isBackgroundLocked answers.
    setStr("adUnlockInfo", _adUnlockInfo += ',' + backgroundEntry(themeID, background));
}

std::vector<int> ThemeState::getThemesIDsGot() const {
    return readIntList("themesIDsGot").value_or(std::vector<int>());
}

void ThemeState::saveUnlockedThemeIDs() {
    const int levelNumber = saveManager().getFurthestLevel().Name;
    // Rebuilt from nothing each time, so calling this again after every advance adds no
    // duplicates.
    _tUnlockedThemeIDs.clear();
    for (const ThemeInfo& theme : tables().TableThemesInfo) {
        if (theme.UnlockLevel <= levelNumber) _tUnlockedThemeIDs.push_back(theme.ID);
    }
}

void ThemeState::load() {
    _nThemeResourceVersion = getStr("themeResourceVersion", "0");
    _adUnlockInfo = getStr("adUnlockInfo", "");
    _currentThemeSubId = readNumber("currentThemeSubId", {.fallback = 1});

    // The size of the table serves as the highest ID, which relies on the IDs running from 1
    // without gaps. A number above it becomes 0 and so takes the level's theme below.
    _nCurThemeID = readNumber("curThemeID", {.max = static_cast<int>(tables().TableThemesInfo.size())});
    if (_nCurThemeID == 0) _nCurThemeID = saveManager().getFurthestLevel().ThemeID;
    if (!isThemePackagePresent(_nCurThemeID)) saveCurThemeID(kFallbackThemeID);
    // Any other text counts as drawn, so that damage here cannot cost the player a chosen theme.
    if (getStr("hasRandomedTheme", "no") == "no") {
        // Comes after the checks above, so as long as the mark is unset the draw replaces whatever
        // theme they settled on.
        saveCurThemeID(randomItem(tableConstant().CONST_RANDOM_THEME_IDS));
        setStr("hasRandomedTheme", "yes");
    }
    saveUnlockedThemeIDs();
}

}  // namespace glyphora
