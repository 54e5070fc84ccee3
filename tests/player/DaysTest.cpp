/*
 * Moves the device's clock between and during starts and checks what a new day, a new month or a
 * clock set back does to counters and history. The profile lasts through a test, so every start is
 * judged against the date left by the one before, and the order of the dates matters. The second
 * half follows a chain of challenges over midnight and through a change of language.
 */
#include "player/PlayerTest.h"

namespace glyphora {
namespace {

using Days = PlayerTest;

TEST_F(Days, OfUseAreCountedOncePerCalendarDay) {
    const auto flags = [](const SaveManager& save) {
        return std::tuple(save._oneDayFirstStart, save._strSecondDayLogion, save._strThirdDayLogion);
    };
    // The very first start sets no flag, not even the one for a day's first start.
    EXPECT_EQ(flags(startOn(20241231)), std::tuple(false, false, false));
    // The next calendar day, though month and year change as well. Starting again on that day
    // clears just the first flag.
    EXPECT_EQ(flags(startOn(20250101)), std::tuple(true, true, false));
    EXPECT_EQ(flags(startOn(20250101)), std::tuple(false, true, false));
    // The 2nd was skipped, and still the 3rd sets the last flag.
    EXPECT_EQ(flags(startOn(20250103)), std::tuple(true, true, true));
    expectStored({{"AdsBonusDate", kAbsent}, {"lastLaunchData", "20250103"}, {"thirdDayLogion", "true"}});

    startOn(20250106);
    expectStored({{"AdsBonusDate", "20250106"}});

    // An earlier date is no new day, and the stored date stays at the 6th, so the days in between
    // cannot be counted again.
    EXPECT_EQ(flags(startOn(20250102)), std::tuple(false, true, true));
    expectStored({{"lastLaunchData", "20250106"}});
}

TEST_F(Days, BringNewFreeHintsButAClockSetBackUsesThemUp) {
    startOn(20240515).addFreeHintsCount();
    EXPECT_EQ(start()._nFreeHintsCount, 1);
    EXPECT_EQ(startOn(20240516)._nFreeHintsCount, 0);

    // The last start was on the 16th, so this one sets the clock back. It raises the count so far
    // that one more use is stored as 1000.
    SaveManager& save = startOn(20240515);
    EXPECT_TRUE(save.isFreeHintsUseUp());
    save.addFreeHintsCount();
    expectStored({{"freeHintCount", "1000"}});
    EXPECT_FALSE(startOn(20240516).isFreeHintsUseUp());
}

TEST_F(Days, BringNewGiftBoxesAlsoDuringPlayButNotByAClockSetBack) {
    SaveManager& save = startOn(20240531);
    save.saveLuckyBoxTimes();
    // The date changes while the game runs, and the reset must notice it without a new start.
    device->clock().set(noonOf(20240601));
    save.resetLuckyBoxTimes();
    EXPECT_EQ(save._luckyBoxTimes, 0);

    SaveManager& june = startOn(20240601);
    june.saveLuckyBoxTimes();
    june.saveLastLuckyBoxTime();
    // Still the same day, so the box taken on it stays counted.
    device->clock().advance(60);
    june.resetLuckyBoxTimes();
    EXPECT_EQ(june._luckyBoxTimes, 1);
    EXPECT_EQ(startOn(20240531)._luckyBoxTimes, 1);
    EXPECT_EQ(startOn(20240602)._luckyBoxTimes, 0);
}

TEST_F(Days, TheFirstOfAMonthDropsTheHistoryOfTheMonthBeforeLast) {
    const std::string history = "{[20241031]=1,[20241101]=2,[20241130]=3,[20241231]=4}";
    startOn(20250102, {{"challengeHistoryResult", history}});
    // On the 2nd nothing is dropped, however old the entries are.
    expectStored({{"challengeHistoryResult", history}});
    startOn(20250101);
    // On 1 January both November entries go. October stays, as just the month before last is
    // looked at, not everything older.
    expectStored({{"challengeHistoryResult", "{[20241031]=1,[20241231]=4}"}});
    startOn(20250201);
    expectStored({{"challengeHistoryResult", "{[20241031]=1}"}});
}

using Chain = PlayerTest;

// Difficulty 2 gives level 202007: 200007 plus 2 times 1000.
ChapterSectionIDs challenge(int difficulty) {
    return {kType::kMode::kChallenge, difficulty, 200007 + difficulty * 1000};
}

TEST_F(Chain, IsResumedAndCountsForTheDayItWasStartedOn) {
    SaveManager& save = startOn(20240515);
    // Fixes the 15th as the day of the chain, under which later steps are stored even after
    // midnight.
    save.saveChallengeLastDate();
    save.saveChallengeChapterSectionInfos(challenge(1));
    expectStored({{"challengeHistoryResult", "{[20240515]=0}"}});
    save.saveChallengeChapterSectionInfos(challenge(2));
    save.saveCurChallengeSectionAnswersWords({"ÉTÉ", "TEA"});

    SaveManager& afterMidnight = startOn(20240516);
    EXPECT_EQ(afterMidnight._nChallengeSectionID, 202007);
    EXPECT_THAT(afterMidnight._tCurChallengeAnswersWords, ElementsAre("ÉTÉ", "TEA"));
    afterMidnight.saveChallengeChapterSectionInfos(challenge(3));
    // Reaching difficulty 3 means two levels cleared, so the day's result is 2. The new level also
    // discards the words found in the previous one.
    expectStored({{"challengeHistoryResult", "{[20240515]=2}"}, {"_tCurChallengeAnswersWords", kAbsent}});
    // No next level means that the chain is complete, which counts as 5.
    afterMidnight.saveChallengeChapterSectionInfos(std::nullopt);
    expectStored({{"challengeHistoryResult", "{[20240515]=5}"}});
}

TEST_F(Chain, AStepInOneLanguageForgetsTheLevelOfTheOther) {
    SaveManager& save = start();
    save.saveChallengeChapterSectionIDs(challenge(1));
    save.saveCurChallengeSectionAnswersWordsLetterStates({"0_1"});
    switchTo(Language::FR);
    EXPECT_EQ(save.getChallengeSectionID(), 0);

    save.saveChallengeChapterSectionInfos(challenge(2));

    // The level is stored per language but the chapter under one shared key, so the step in French
    // has to remove the English level and its letters.
    expectStored({{"challengeSectionID", kAbsent},
                  {"_tCurChallengeAnswersWordsLetterStates", kAbsent},
                  {"challengeSectionIDFR", "202007"},
                  {"challengeChapterID", "2"}});
}

}  // namespace
}  // namespace glyphora
