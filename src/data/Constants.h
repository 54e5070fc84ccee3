#pragma once

#include <cstdint>
#include <vector>

#include "core/Language.h"
#include "data/ByPlatform.h"
#include "data/LevelRows.h"

namespace glyphora {

/// A time in which hints are cheaper. Its ends are local times, written YYYYMMDDhhmm.
struct DiscountWindow {
    double discount = 1;  ///< The factor of the prices.
    std::int64_t start = 0;
    std::int64_t finish = 0;
};

/// Section IDs from `start` to `finish`, both included.
struct SectionRange {
    int start = 0;
    int finish = 0;
};

/// The tuning values of the game, the entries of `TableConstant`.
struct Constants {
    // Coins and prices
    ByPlatform<int> CONST_INITIAL_COIN;
    int CONST_HINT_COIN_COST = 0;
    std::vector<DiscountWindow> CONST_HINT_COIN_COST_DISCOUNT_INFOS;
    int CONST_SUPER_HINT_COIN_COST = 0;
    int CONST_CONTINUE_PLAY_COIN_COST = 0;
    int CONST_HIDDEN_LEVEL_REWARDS = 0;
    int CONST_WATCH_VEDIO_COIN_TIMES_GOT_ON_EXTRA_CLAIM = 0;
    int CONST_WATCH_VEDIO_COIN_TIMES_GOT_ON_SLOTS = 0;
    CoinRange CONST_FREE_HINT_RANDOM_COIN_NUM;
    int CONST_COIN_LACK_WARNING_NUM = 0;

    // The levels at which features open
    PerLanguage<int> CONST_HINT_ACTIVED_SECTION_ID;
    PerLanguage<int> CONST_EXTRA_WORD_ACTIVED_SECTION_ID;
    PerLanguage<int> CONST_MAGICFINGER_ACTIVED_SECTION_ID;
    PerLanguage<int> CONST_FREE_HINT_ACTIVED_SECTION_ID;  ///< The remote tuning may replace it.
    PerLanguage<int> CONST_DAILY_FREE_COINS_ID;
    int CONST_DAILYBONUS_SECTION_ID = 0;
    int CONST_DICTIONARY_UNLOCK_SECTION_ID = 0;
    ByPlatform<int> CONST_CALENDAR_ACTIVED_SECTION_ID;
    int CONST_GAME_CAREER_ACTIVED_SECTION_ID = 0;
    int CONST_GUIDE_NOTICE_LEVEL_MAX_SECTION_ID = 0;

    // Counts and timers
    int CONST_HINT_NOTICE_MAX_INTEVAL = 0;
    int CONST_GUIDE_NOTICE_INTERVAL_AFTER_HINT_NOTICE = 0;
    int CONST_FREE_HINT_DAILY_COUNT_MAX = 0;
    int CONST_FREE_HINT_CLICK_VALID_COUNT = 0;  ///< Follows the advertising setting "rewardVideoTimes".
    int CONST_CALENDAR_CONTINUE_PLAY_TIMES_MAX = 0;
    int CONST_CALENDAR_HISTORY_PAGE_NUM = 0;
    ByPlatform<int> LANG_DEATH_HELP_TRIGGER_TIMES;  ///< Seconds without a correct word before the gift box.
    ByPlatform<int> LANG_DEATH_HELP_ERROR_TIMES;    ///< Wrong words in a row before the gift box.
    ByPlatform<int> LANG_DEATH_HELP_MAX_TIMES_PER_DAY;

    // Lists and ranges
    int CONST_INITIAL_EXTRA_ID = 0;
    std::vector<int> CONST_ACHIEVEMENT_SECTIONS_NUM_INFOS;
    std::vector<int> CONST_ACHIEVEMENT_WORDS_NUM_INFOS;
    std::vector<int> CONST_RANDOM_THEME_IDS;
    PerLanguage<SectionRange> CONST_HIDDEN_LEVEL_RANGE;
};

}  // namespace glyphora
