/*
 * Separates two questions about an ad: whether its placement is due by the settings and the
 * player's state, and whether the gate lets it through. The first is asked directly through
 * isPlacementDue. For the second, one helper requests interstitials and the banner together, and
 * the tests compare the calls that reach the platform bridge. The fixture inherits a loaded game,
 * so the settings and the save can be changed in place.
 */
#include "online/Advertising.h"

#include <gmock/gmock.h>

#include "OnlineGame.h"
#include "online/PlacementRules.h"

namespace glyphora {
namespace {

using kType::kADSPosition;
using enum kADSPosition;
using testing::ElementsAre;
using testing::IsEmpty;

class Advertising : public testing::Test, public OnlineGame {
protected:
    std::vector<int> dueLevelsUpTo(int last) {
        std::vector<int> due;
        // The loop counts with the level's own number, since that is what the rule reads, and
        // leaves it one past the last level.
        for (level.row.Name = 1; level.row.Name <= last; ++level.row.Name) {
            if (isPlacementDue(clearLevelNormal)) due.push_back(level.row.Name);
        }
        return due;
    }

    void askForEverything() {
        // The splash placement is due only with this switch on.
        save._kaipingAdsSwitch = true;
        showInterADS(splashAds);
        showInterADS(errorBlind);
        showInterADS(switchSound);
        showInterADSShufle(InterstitialChannel::kShuffle, shuffleCount);
        checkBannerADSDisplayState();
        showBannerADS();
    }

    SaveManager& save = player.save;
    AdSettings& ads = *save._ADSInfo;
};

TEST_F(Advertising, LevelClearsAreDueByTheRulesOfTheDayOfUse) {
    EXPECT_THAT(dueLevelsUpTo(19), ElementsAre(4, 6, 9, 11, 14, 17, 18, 19));

    // There is one entry for each day of use. The results fit a rule read as last level, divisor
    // and remainder: "{4,2,0}" gives 2 and 4, and "{4,2,1}" gives 1 and 3. In the third entry no
    // level leaves 1 when divided by 1, so levels 1 and 2 drop out and the second rule adds 3 to
    // 5.
    ads.set("normalSection", std::vector<std::string>{"{4,2,0}", "{4,2,1}", "{2,1,1},{5,1,0}"});
    EXPECT_THAT(dueLevelsUpTo(7), ElementsAre(2, 4));
    save._strSecondDayLogion = true;
    EXPECT_THAT(dueLevelsUpTo(7), ElementsAre(1, 3));
    // The second-day flag is still set, so the third day takes precedence.
    save._strThirdDayLogion = true;
    EXPECT_THAT(dueLevelsUpTo(7), ElementsAre(3, 4, 5));
}

TEST_F(Advertising, EachOtherPlacementIsDueByItsOwnCondition) {
    const int today = Date::today().number();
    // The inner function runs later, after setTo has returned, so it keeps its own copies of the
    // key and the value.
    const auto setTo = [this](const char* key, int value) { return [=, this] { ads.set(key, value); }; };
    struct Case {
        kADSPosition placement;
        std::function<void()> change;
        bool due;
    };
    // The changes add up from row to row. A challenge result stored under another day number does
    // not count, nor does a 0 for today; only the 5 does. The sound setting is due at 1 and not at
    // 2, while errorBlind and errorCountSwitch are due even at 0.
    const Case cases[]{
        {clearLevelChallenge, [&] { save._tChallengeHistoryResult[today - 1] = 3; }, false},
        {clearLevelChallenge, [&] { save._tChallengeHistoryResult[today] = 0; }, false},
        {clearLevelChallenge, [&] { save._tChallengeHistoryResult[today] = 5; }, true},
        {dailyBonusLevel, [&] { save._nDailyBonusNum = 2; }, false},
        {dailyBonusLevel, [&] { save._nDailyBonusNum = 3; }, true},
        {splashAds, [&] { save._kaipingAdsSwitch = false; }, false},
        {splashAds, [&] { save._kaipingAdsSwitch = true; }, true},
        {switchSound, setTo("settingSound", 2), false},
        {switchSound, setTo("settingSound", 1), true},
        {switchMusic, setTo("settingMusic", 1), true},
        {switchNotification, setTo("settingNotify", 1), true},
        {selectLevel, setTo("settingChapter", 1), true},
        {searchWord, setTo("searchWord", 1), true},
        {selectTheme, setTo("themeCut", 1), true},
        {errorBlind, setTo("errorBlind", 0), true},
        {errorCountSwitch, setTo("errorCountSwitch", 0), true},
    };
    for (const Case& each : cases) {
        each.change();
        // Several rows share a placement, so the row's index is printed as well to tell them
        // apart.
        EXPECT_EQ(isPlacementDue(each.placement), each.due) << keyOf(each.placement) << " #" << &each - cases;
    }
}

TEST_F(Advertising, NothingPassesTheGateOnceTheStateIsLoaded) {
    // The fixture has already loaded the saved state, and after that not even the placements that
    // are due lead to a call or a log line.
    askForEverything();
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_THAT(takeLines(), IsEmpty());
    EXPECT_FALSE(save._strShowBannerAdRealState);
}

TEST_F(Advertising, WhatIsDueWouldPassAnOpenGate) {
    // This one flag opens the gate. Four interstitials are then requested and three are shown, so
    // an open gate alone is not enough for an ad.
    save._strShowBannerAdState = true;
    askForEverything();
    EXPECT_THAT(takeCalls(),
                ElementsAre("showAdsByID(-200)", "showAdsByID(1000)", "showAdsByID(2)", "showADBanner()"));
    EXPECT_EQ(takeEvents().back(), "AdInsertShow|100203,6");

    // The gate flag stays set, yet once these two settings have changed the same requests produce
    // no call, neither for an interstitial nor for the banner.
    ads.set("normalSectionSwitch", 100102);
    ads.set("bannerSectionWIFI", 1);
    askForEverything();
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(Advertising, AVideoIsPreloadedAfterTheFirstClearOfARun) {
    for (int cleared : {0, 1, 2}) {
        // Only a count of exactly one preloads a video, so neither the start of a run nor a later
        // clear does.
        save._OverLevelCount = cleared;
        preloadRewardVideoAtLevelStart();
        EXPECT_EQ(takeCalls().size(), cleared == 1 ? 1u : 0u) << cleared;
    }
}

}  // namespace
}  // namespace glyphora
