#pragma once

#include <string>
#include <vector>

#include "core/Definitions.h"
#include "data/ByPlatform.h"
#include "data/LanguageText.h"
#include "data/LevelRows.h"

namespace glyphora {

/// A day of the login calendar.
struct DailyBonusInfo {
    int ID = 0;
    int Coins = 0;
};

/// A step of the extra-words jar.
struct ExtraWordsRewardInfo {
    int ID = 0;
    int CollectWordMaxNum = 0;  ///< The words that fill the jar.
    struct {
        int coin = 0;
    } Reward;
};

/// The range of a coin roll for players who have come at least so far and own at least so much.
struct IntelligentRewardInfo {
    kType::kIntelligentCategory FunctionType{};
    int SectionID = 0;
    int Icon = 0;  ///< The smallest balance.
    ByPlatform<CoinRange> Range;
};

enum class HelpGiftType { kWord, kThreeLetters, kOneLetter, kCoins80, kCoins40, kCoins20 };

/// What the gift box may hold on levels whose number lies above `Level`. One entry is drawn.
struct HelpGiftInfo {
    int ID = 0;
    int Level = 0;
    std::vector<HelpGiftType> Reward;
};

/// A welcome gift: rows 1 to 3 for a new player's first days, rows 4 to 7 after days away.
struct PushGiftInfo {
    int ID = 0;
    int Days = 0;
    ByPlatform<int> Coins;
};

enum class CareerKind { kLogin, kWords, kLevelClear, kDailyChallenge, kTheme, kExcellent, kFirstChallenge };

/// An achievement, granted when the count of its kind equals `UnlockingCondition`.
struct GameCareerInfo {
    int ID = 0;
    CareerKind CareerType{};
    int UnlockingCondition = 0;
    int Coins = 0;
    LanguageText Text;
    struct {
        std::string theme;  ///< The letter that names the badge's pictures.
        platform::Color fontColor;
        platform::Color flagColor;
    } UIInfo;
};

}  // namespace glyphora
