/*
 * Drives the managers directly, with no level played, and checks how coins are added and taken,
 * which coin range a roll is drawn from and when achievements are granted and paid. A call of
 * start with values sets up stored state; a bare start() afterwards begins again from what has
 * been stored, which is how the tests prove that a change was saved. Expected lists are exact, so
 * an additional announcement, sound or grant fails as surely as an absent one.
 */
#include <climits>

#include "player/PlayerTest.h"
#include "player/RewardRange.h"

namespace glyphora {
namespace {

constexpr auto kCoin = kType::kFinance::kCoin;

using Coins = PlayerTest;

TEST_F(Coins, EveryChangeIsAnnouncedAndStored) {
    start({{"coin", "50"}});
    std::vector<int> announced;
    const auto subscription = EventManager::getInstance().addEventListener<FinanceUpdate>(
        [&](const FinanceUpdate& update) { announced.push_back(update.financeNum); });

    // 50 + 10 gives 60. Taking 61 is refused but still announces the unchanged 60, and taking 60
    // empties the balance to exactly 0. The three calls make one coin sound between them.
    financeManager().addValueByFinanceType(kCoin, 10);
    financeManager().subValueByFinanceType(kCoin, 61);
    financeManager().subValueByFinanceType(kCoin, 60);

    EXPECT_THAT(announced, ElementsAre(60, 60, 0));
    EXPECT_THAT(device->audio().takeSounds(), ElementsAre("coin.mp3"));
    start();
    EXPECT_EQ(coins(), 0);
}

TEST_F(Coins, DoNotWrapAround) {
    // Leaves room for a single coin, so that adding 100 has to stop at the largest int.
    start({{"coin", std::to_string(INT_MAX - 1)}});
    EXPECT_EQ(financeManager().addValueByFinanceType(kCoin, 100), INT_MAX);
}

TEST_F(Coins, RollsShrinkAsThePlayerGrowsRich) {
    using enum kType::kIntelligentCategory;
    SaveManager& save = start();
    // The rows sit in pairs on either side of a limit: a balance of 300 against 301, section
    // 100505 against 100506. Section 0 has no range of its own, so the {1, 2} passed in comes
    // back.
    const struct {
        kType::kIntelligentCategory type;
        int section, balance;
        CoinRange range;
    } cases[] = {{kFreeHint, 100101, 300, {70, 120}}, {kFreeHint, 100101, 301, {40, 80}},
                 {kSlots, 100505, 0, {120, 140}},     {kSlots, 100506, 0, {100, 120}},
                 {kSlots, 101006, 1001, {20, 90}},    {kSlots, 0, 0, {1, 2}}};
    for (const auto& each : cases) {
        save._nCurSectionID = each.section;
        financeManager().setValueByFinanceType(kCoin, each.balance);
        EXPECT_EQ(getIntelligentGoldRange({1, 2}, each.type), each.range)
            << each.section << ' ' << each.balance;
    }

    // Section and balance are still 0 from the last row, so the new range can come only from the
    // hidden level saved here.
    save.saveHiddenLevelSection({.chapterID = nHiddenLevelChapterID, .sectionID = 100101});
    EXPECT_EQ(getIntelligentGoldRange({1, 2}, kFreeHint), (CoinRange{60, 120}));
}

using Achievements = PlayerTest;

TEST_F(Achievements, AreGrantedOnceAtTheirExactCount) {
    SaveManager& save = start({{"wordsTryNum", "98"}});
    // 98 becomes 99, one short of the count, so the list holds just the achievement that a plain
    // start brings.
    save.saveWordsTryNumAdd();
    save.saveDailyBonusDateAndNum(0, 0);
    EXPECT_THAT(achievements(), ElementsAre(1));

    save.saveWordsTryNumAdd();
    // Setting the count back lets it reach 100 a second time, and 200 is stepped past to 201;
    // neither may add a grant. The repeated firstExcellent after a restart must add nothing
    // either.
    save.saveWordsTryNum(99);
    save.saveWordsTryNumAdd();
    save.saveWordsTryNum(200);
    save.saveWordsTryNumAdd();
    save.saveChallengePassCountIncreased();
    gameCareerManager().firstExcellent();
    start();
    gameCareerManager().firstExcellent();
    gameCareerManager().firstChallenge();
    gameCareerManager().firstChangeTheme();

    EXPECT_THAT(achievements(), ElementsAre(1, 5, 19, 24, 25, 23));
}

TEST_F(Achievements, PayTheirCoinsOnce) {
    start();
    EXPECT_TRUE(gameCareerManager().hasCoinUnTake());
    gameCareerManager().takeCoin(1);
    // Achievement 2 has not been granted, so the stored record must still hold achievement 1
    // alone, its coin now 0.
    gameCareerManager().takeCoin(2);
    expectStored({{"gameCareerStr",
                   R"({{["coin"]=0,["date"]=)" + std::to_string(noonOf(20240515)) + R"(,["id"]=1}})"}});

    start();
    gameCareerManager().takeCoin(1);

    EXPECT_EQ(coins(), 500);
    EXPECT_FALSE(gameCareerManager().hasCoinUnTake());
}

TEST_F(Achievements, TheFirstStartGrantsWhatWasEarnedBefore) {
    start();
    // Level numbers count from 1, so level 150 is the entry at begin() + 149.
    const auto idOfLevel = [](int number, Language library) {
        return std::to_string((tableNormalModeSection(library).begin() + number - 1)->ID);
    };
    const Values earlier{{"sectionID", idOfLevel(150, Language::EN)},
                         {"sectionIDFR", idOfLevel(60, Language::FR)},
                         {"newDailyBonusNum", "29"},
                         {"wordsTryNum", "200"}};

    start(earlier);
    EXPECT_THAT(achievements(), ElementsAre(1));

    // While the record from the bare start exists, earlier progress grants nothing. Once it is
    // deleted, the next start works out the grants from the stored progress.
    deleteStr("gameCareerStr");
    start();
    EXPECT_THAT(achievements(), ElementsAre(1, 13, 14, 2, 5, 6));
}

}  // namespace
}  // namespace glyphora
