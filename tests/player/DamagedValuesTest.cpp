/*
 * Starts the game on profiles with broken stored values and checks that each one is replaced,
 * backed up and reported without harm to its neighbours. A test writes the values while starting,
 * then reads the store as that start left it. One profile serves a whole test, so a plain start
 * afterwards shows what was really kept.
 */
#include "player/PlayerTest.h"

namespace glyphora {
namespace {

struct DamagedValues : PlayerTest {
    // The original text must survive under the backup key, and a diagnostic must name the key in
    // quotes.
    void expectSetAside(const std::string& key, const std::string& text) {
        expectStored({{backupKeyOf(key), text}});
        EXPECT_TRUE(device->diagnostics().mentions('"' + key + '"')) << key;
    }
};

TEST_F(DamagedValues, TakeTheirDefaultAndCostNothingElse) {
    // A full set of good values. Each case spoils or adds one key, and all the others must come
    // through unchanged.
    const Values sound{{"coin", "777"},
                       {"chapterID", "3"},
                       {"sectionID", "100304"},
                       {"curThemeID", "2"},
                       {"music", "close"},
                       {"newDailyBonusNum", "5"},
                       {"dailyBonusDate", "20240514"},
                       {"_tCurAnswersWords", R"({"CAT"})"},
                       {"challengeHistoryResult", "{[20240514]=3}"},
                       {"firstLunchDate", "20240101"},
                       {"hasRandomedTheme", "yes"}};
    const struct {
        // The last text is what the key holds after the start. kAbsent means that the key was
        // removed and not given a default.
        const char *key, *text, *afterwards;
    } cases[] = {
        {"coin", "lots", "400"},
        {"coin", "99999999999", "400"},
        {"music", "", "open"},
        {"chapterID", "9999", kAbsent},
        {"sectionID", "1003o4", kAbsent},
        {"curThemeID", "42", kAbsent},
        {"curLanguageLibType", "XX", "EN"},
        {"_tCurAnswersWords", R"({"CAT")", kAbsent},
        {"_tCurAnswersWords", "{1,{}}", kAbsent},
        {"challengeHistoryResult", "{today=1}", kAbsent},
        {"challengeSectionID", "209999", kAbsent},
        {"_tChallengeLifeValue", "-1", kAbsent},
        {"hiddenSectionID", "5", kAbsent},
        {"dailyBonusDate", "soon", "0"},
        {"lastLaunchData", "?", "20240515"},
        {"section_100304_ExtraIndexes", "7", kAbsent},
    };
    // After this start the profile is no longer new, so the cases do not run as a first launch.
    start();
    for (const auto& [key, text, afterwards] : cases) {
        SCOPED_TRACE(key);
        Values values = sound;
        values[key] = text;
        // Holds for a broken chapterID and for a broken sectionID too: level 100304 lies in
        // chapter 3, so either value makes up for the other.
        EXPECT_EQ(start(values)._nChapterID, 3);

        expectSetAside(key, text);
        // Turns the input into the expected state, so that one call checks the repaired key along
        // with all the sound ones.
        values[key] = afterwards;
        expectStored(values);
    }
}

TEST_F(DamagedValues, ALevelThatIsNotThereBecomesTheNearestBeforeIt) {
    start();
    const int endOfChapterTwo = tableNormalModeChapter().find(2)->SectionIDs.back();
    const int last = (tableNormalModeSection().end() - 1)->ID;
    // 100299 falls back to the end of chapter two and 199999 to the last level of all. Nothing
    // comes before 7, so it becomes the first level.
    for (const auto& [text, nearest] :
         {std::pair("100299", endOfChapterTwo), {"199999", last}, {"7", 100101}}) {
        start({{"sectionID", text}});
        expectSetAside("sectionID", text);

        // Nothing is written this time, so the level comes from what the repair left in the
        // profile.
        const SaveManager& save = start();
        EXPECT_EQ(save._nSectionID, nearest);
        EXPECT_EQ(save._nChapterID, normalLevel(nearest).ChapterID);
    }
}

TEST_F(DamagedValues, ALostLanguageFlagFollowsTheOtherTwo) {
    start();
    switchTo(Language::FR);
    saveManager().saveChapterSectionInfos(level(100203));

    // The interface and library flags still say French, so the French progress is found.
    EXPECT_EQ(start({{"curLanguageSaveType", "??"}})._nSectionID, 100203);
}

TEST_F(DamagedValues, BytesThatDoNotDecodeAreKeptAsTheyAre) {
    start();
    const auto storeKey = [&](const std::string& key) { return device->bridge().encode(key); };
    // Goes straight to the store under the encoded key, so that the value itself is bytes that
    // cannot be decoded.
    device->store().set(storeKey("coin"), "\x01 not encoded");

    start();

    EXPECT_EQ(coins(), 400);
    EXPECT_EQ(device->store().get(storeKey(backupKeyOf("coin"))), "\x01 not encoded");
}

TEST_F(DamagedValues, AchievementsKeepTheirSoundRecords) {
    // Of five records two are kept: id 99, the second id 1 and the one without coin and date are
    // dropped.
    const std::string partly =
        "{{id=1,coin=0,date=5},{id=99,coin=9,date=5},{id=1,coin=100,date=6},{id=5},{id=6,coin=0,date=7}}";
    start({{"gameCareerStr", partly}});
    expectSetAside("gameCareerStr", partly);
    EXPECT_THAT(achievements(), ElementsAre(1, 6));
    // The dropped duplicate carried 100 coins, which must not be left to collect.
    EXPECT_FALSE(gameCareerManager().hasCoinUnTake());

    start({{"gameCareerStr", "{{id=1"}, {"sectionIDFR", "199999"}, {"sectionIDEN", "x"}});
    expectSetAside("gameCareerStr", "{{id=1");
    expectSetAside("sectionIDFR", "199999");
    expectSetAside("sectionIDEN", "x");
    // A list that cannot be read at all is not left empty: these achievements are there again
    // after the start.
    EXPECT_THAT(achievements(), ElementsAre(1, 13, 14, 15, 16, 17));
}

}  // namespace
}  // namespace glyphora
