#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/AdSettings.h"
#include "data/Constants.h"
#include "data/RewardRows.h"
#include "data/ThemeInfo.h"
#include "platform/Singleton.h"

namespace glyphora {

/// Tutorial pages that are due at a level.
struct HowToPlayInfo {
    int ID = 0;
    int SectionID = 0;
    /// Otherwise they wait for the end of a feature's introduction.
    bool ShowWhenEnterGameRightNow = false;
    std::vector<int> PageIndexes;
};

/// Every data table but those of the levels, read once at the start. Only the load of the player's state
/// and the remote tuning change any of it. Where rows have an `ID`, it is their position, from 1.
struct Tables : platform::Singleton<Tables> {
    /// Throws `engine::ResourceError` when no copy of some table can be used.
    Tables();

    Constants TableConstant;
    std::map<std::string, LanguageText, std::less<>> TableLanguage;
    std::vector<ThemeInfo> TableThemesInfo;
    PerLanguage<std::vector<HowToPlayInfo>> TableHowToPlay;
    std::vector<DailyBonusInfo> TableDailyBonus;
    std::vector<ExtraWordsRewardInfo> TableExtraWordsReward;
    std::vector<IntelligentRewardInfo> TableIntelligentReward;
    std::vector<HelpGiftInfo> TableHelpGift;
    std::vector<PushGiftInfo> TablePushGift;
    std::vector<GameCareerInfo> TableGameCareer;
    /// The second row is for iPhone and iPad.
    std::vector<AdSettings> TableADSInfo;
};

inline Tables& tables() {
    return Tables::getInstance();
}

inline Constants& tableConstant() {
    return tables().TableConstant;
}

/// The row at a position counted from 1, or null.
template <class Rows>
auto* rowAt(Rows& rows, int position) {
    return position >= 1 && position <= static_cast<int>(rows.size()) ? &rows[position - 1] : nullptr;
}

/// The catalogue's row of a theme, or its first row for a theme that it lacks.
const ThemeInfo& themeInfo(int themeID);

}  // namespace glyphora
