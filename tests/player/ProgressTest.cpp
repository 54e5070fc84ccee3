/*
 * Walks through the levels as a player would and checks what is saved, resumed, shared between
 * languages or left alone on a replay. Progress is written through the save manager and mostly
 * verified after a new start, which reads it back from the profile. The level reached and the
 * level in play are separate values, and many checks rest on that difference: a replay or a hidden
 * level changes the second but not the first. The last tests cover themes and their locks.
 */
#include <set>

#include "player/PlayerTest.h"

namespace glyphora {
namespace {

struct Levels : PlayerTest {
    static const SectionInfo& lastLevel() { return *(tableNormalModeSection().end() - 1); }

    // Reaches the last level and then reports that none follows, which marks the library as
    // finished.
    static void clearTheLibrary() {
        saveManager().saveChapterSectionInfos(level(lastLevel().ID));
        saveManager().saveChapterSectionInfos(std::nullopt);
    }
};

TEST_F(Levels, AreKeptApartByLanguageWhileCoinsAndCountsAreShared) {
    SaveManager& save = start();
    save.saveChapterSectionInfos(level(100105));
    save.saveCurSectionAnswersWords({"CAT"});
    save.saveCurExtraInfos(3, 4);
    save.saveWordsTryNumAdd();
    financeManager().subValueByFinanceType(kType::kFinance::kCoin, 100);
    EXPECT_TRUE(save._strExtraWordsActivedState);

    switchTo(Language::FR);
    // French has no progress yet, so it begins at the first level with no words and the first
    // reward.
    EXPECT_EQ(save._nSectionID, 100101);
    EXPECT_THAT(save._tCurAnswersWords, IsEmpty());
    EXPECT_EQ(save._nCurExtraRewardID, 1);
    EXPECT_EQ(save._nWordsTryNum, 1);
    // The purse is shared: 400 at the start less the 100 spent in English.
    EXPECT_EQ(coins(), 300);
    save.saveChapterSectionInfos(level(100203));
    EXPECT_FALSE(save._strExtraWordsActivedState) << "the French jar opens later";

    // The start comes back in French, the language last chosen, and at the French level.
    EXPECT_EQ(start()._nSectionID, 100203);
    switchTo(Language::EN);
    EXPECT_EQ(saveManager()._nSectionID, 100105);
    expectStored({{"chapterID", "1"},
                  {"chapterIDFR", "2"},
                  {"_tCurAnswersWords", R"({"CAT"})"},
                  {"curExtraRewardID", "3"},
                  {"extraWordsActivedState", "yes"}});
}

TEST_F(Levels, AReplayLeavesTheFurthestLevelAndItsWordsAlone) {
    SaveManager& save = start();
    save.saveChapterSectionInfos(level(100304));
    save.saveCurSectionAnswersWordsLetterStates({"2_1"});
    save.saveCurSectionComboCorrectNum(3);

    // This level comes before 100304, so it is a replay, and the letters and combo saved next must
    // not overwrite those of the furthest level.
    save.saveChapterSectionInfos(level(100302));
    save.saveCurSectionAnswersWordsLetterStates({"0_0"});
    save.saveCurSectionComboCorrectNum(1);
    save.cleanInfos();

    const SaveManager& resumed = start();
    EXPECT_EQ(resumed._nCurSectionID, 100304);
    EXPECT_THAT(resumed._tCurAnswersWordsLetterStates, ElementsAre("2_1"));
    EXPECT_EQ(resumed._nCurSectionComboCorrectNum, 3);
}

TEST_F(Levels, AForcedStepBackTakesTheLaterButtonsAway) {
    SaveManager& save = start();
    save.saveChapterSectionInfos(level(100304));
    expectStored({{"superhintActivedState", "yes"}});

    // The second argument forces the step back. Without it an earlier level is taken as a replay
    // and the stored one stays.
    save.saveChapterSectionInfos(level(100105), true);

    // The super hint opens somewhere after 100105 and so is lost, while the extra words are
    // already open at that level.
    expectStored(
        {{"sectionID", "100105"}, {"superhintActivedState", "no"}, {"extraWordsActivedState", "yes"}});
}

TEST_F(Levels, RememberWhichExtraWordsAreLeft) {
    SaveManager& save = start();
    // Three extra words are needed for the indexes used below, which count from 1.
    const SectionInfo& row = *std::ranges::find_if(
        tableNormalModeSection(), [](const SectionInfo& each) { return each.ExtraWords.size() == 3; });
    const std::string key = "section_" + std::to_string(row.ID) + "_ExtraIndexes";
    save.saveChapterSectionInfos(level(row.ID));
    EXPECT_THAT(save._tCurSectionExtraWordsIndexes, ElementsAre(1, 2, 3));

    save.saveCurSectionExtraWordsRemainIndexes(row, {1, 3});
    // The row's version is stored in the same list as the remaining indexes.
    expectStored({{key, R"({1,3,["versionID"]=)" + std::to_string(row.VersionID) + "}"}});

    EXPECT_THAT(start()._tCurSectionExtraWordsIndexes, ElementsAre(1, 3));
    // 0 and 9 lie outside 1 to 3 and are dropped, and the sound 2 is kept.
    EXPECT_THAT(start({{key, "{0,2,9}"}})._tCurSectionExtraWordsIndexes, ElementsAre(2));
}

TEST_F(Levels, AfterTheLastOneAHiddenLevelIsDrawnAndResumed) {
    start();
    clearTheLibrary();

    SaveManager& save = start();
    // Kept as a number because `save` refers to an object that the next start destroys.
    const int hidden = save._nCurSectionID;
    EXPECT_TRUE(save._nHiddenMode);
    EXPECT_EQ(save._nCurChapterID, nHiddenLevelChapterID);
    save.saveChapterSectionInfos({{.chapterID = nHiddenLevelChapterID, .sectionID = hidden}});
    save.saveCurSectionAnswersWords({"WORD"});
    save.saveCurSectionComboCorrectNum(2);

    // Another seed makes a new draw likely to differ, so finding the same level shows that it was
    // resumed and not drawn again.
    options.seed = 2;
    const SaveManager& resumed = start();
    EXPECT_EQ(resumed._nCurSectionID, hidden);
    EXPECT_EQ(resumed._nSectionID, lastLevel().ID);
    EXPECT_THAT(resumed._tCurAnswersWords, ElementsAre("WORD"));
    // Found words are resumed in a hidden level, but its combo of 2 is not.
    EXPECT_EQ(resumed._nCurSectionComboCorrectNum, 0);
}

TEST_F(Levels, AddedByAnUpdateEndHiddenMode) {
    start();
    const int endOfChapterOne = tableNormalModeChapter().find(1)->SectionIDs.back();
    // One case continues within a chapter, from 100103 to 100104. The other crosses from the end
    // of chapter one to the first level of chapter two.
    for (const auto& [last, next] : {std::pair(100103, 100104), {endOfChapterOne, 100201}}) {
        // The profile claims that all levels are passed although the table has more after its last
        // one, as when an update has added some.
        const SaveManager& save = start({{"sectionID", std::to_string(last)},
                                         {"passAllChapterSections", "yes"},
                                         {"hiddenMode", "true"},
                                         {"hiddenSectionID", "102310"},
                                         {"_tCurAnswersWords", R"({"WORD"})"}});

        EXPECT_EQ(save._nCurSectionID, next);
        // The words belonged to the hidden level, so they must go with it and not turn up in the
        // next normal one.
        expectStored({{"sectionID", std::to_string(next)},
                      {"passAllChapterSections", "no"},
                      {"hiddenMode", "false"},
                      {"hiddenSectionID", kAbsent},
                      {"_tCurAnswersWords", kAbsent}});
    }
}

TEST_F(Levels, HiddenOnesComeFromEachLibrarysOwnRange) {
    start();
    for (Language language : kLanguages) {
        switchTo(language);
        std::set<int> drawn;
        // The set drops repeats and sorts the rest, so its ends are the lowest and highest level
        // drawn.
        for (int draw = 0; draw < 200; ++draw) drawn.insert(randomHiddenLevel().value().sectionID);
        EXPECT_GT(drawn.size(), 100u);
        EXPECT_GE(*drawn.begin(), 102310);
        EXPECT_LE(*drawn.rbegin(), language == Language::EN ? 113005 : 113615);
        for (int id : drawn) EXPECT_TRUE(findCrossword(kType::kMode::kNormal, id)) << id;
    }

    // A range without any level gives no value and a diagnostic naming its bounds, rather than a
    // level from elsewhere.
    tableConstant().CONST_HIDDEN_LEVEL_RANGE.GE = {100150, 100199};
    EXPECT_FALSE(randomHiddenLevel());
    EXPECT_TRUE(device->diagnostics().mentions("no level from 100150 to 100199"));
}

TEST_F(Levels, EachIsReachedInTurnAndFindsItsCrossword) {
    start();
    int count = 0;
    // levelAfter gives nothing after the last level, which ends the loop.
    for (std::optional ids = level(100101); ids; ids = levelAfter(normalLevel(ids->sectionID))) {
        // Names run from 1 without gaps. The assertion stops at the first mismatch, so a chain
        // that led back to an earlier level could not loop forever.
        ASSERT_EQ(normalLevel(ids->sectionID).Name, ++count);
        ASSERT_TRUE(findCrossword(ids->mode, ids->sectionID)) << ids->sectionID;
    }
    EXPECT_EQ(count, tableNormalModeSection().size());
}

using Themes = PlayerTest;

TEST_F(Themes, OneWhoseArtHasGoneBecomesTheSky) {
    // The fixture has art for themes 1 to 3 alone, so 7 can be saved but not shown at the next
    // start.
    start().saveCurThemeID(7);
    EXPECT_EQ(start()._nCurThemeID, 2);
    expectStored({{"curThemeID", "2"}});
}

TEST_F(Themes, EachLockedBackgroundNeedsItsOwnVideo) {
    // The entry ",19_2" ends in the same characters as "9_2". Background 2 of theme 9 must stay
    // locked all the same, so entries have to be matched whole.
    start({{"adUnlockInfo", ",19_2"}}).saveAdUnlockInfo(9, 1);

    const SaveManager& save = start();
    EXPECT_FALSE(save.isBackgroundLocked(themeInfo(9), 1));
    EXPECT_TRUE(save.isBackgroundLocked(themeInfo(9), 2));
    // No entry names this theme, so it is open without a video.
    EXPECT_FALSE(save.isBackgroundLocked(themeInfo(1), 2));
    expectStored({{"adUnlockInfo", ",19_2,9_1"}});
}

}  // namespace
}  // namespace glyphora
