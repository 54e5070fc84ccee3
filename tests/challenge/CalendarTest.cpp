/*
 * Drives a running game through taps on named nodes to check the calendar, the five-level daily
 * chain, its result dialog and the revive offer. atCalendar boots to the title with a prepared
 * player and clock and moves on to the calendar; from there play enters the day's challenge,
 * clearLevel solves the level and leadOn leaves its result dialog. That order matters, because
 * each helper taps nodes that the one before it has waited for. Outcomes are read from nodes,
 * stored keys and log lines, and days are simulated by setting the device clock.
 */
#include "core/Date.h"
#include "engine/LoadingBar.h"
#include "engine/Skeleton.h"
#include "player/GameCareerManager.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using support::Game;
using support::kTestNoon;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

constexpr int kFirstRescue = 19;

// Counts whole days from 10 March 2026, the day of kTestNoon: that date gives kTestNoon itself and
// {2026, 3, 5} gives five days less. The day count is widened before the multiplication, so that
// distant dates cannot overflow an int.
std::int64_t noonOf(Date day) {
    return kTestNoon + std::int64_t{day.daysSince({2026, 3, 10})} * kSecondsPerDay;
}

Game atCalendar(const support::Player& player = {}) {
    Game game = Game::atTitle(101001, player);
    // Dialogs left open on the title are closed first so that nothing covers the calendar.
    game.closeDialogs().gotoSession(kType::kSession::kCalendar).wait(1);
    return game;
}

void play(Game& game) {
    // The wait between arrival and closeDialogs gives dialogs that open on entry, such as the help
    // on a first visit, time to appear; closed too early, they would come up over the grid.
    game.tap("CalendarLayer/Button_play").waitForSession().wait(1).closeDialogs().wait(1);
}

void clearLevel(Game& game) {
    // The checks that follow read the dialog's coin text, bar and crowns as they stand after these
    // 2.5 seconds.
    game.spellAnswers().waitForDialog("WinChallengeDialog").wait(2.5f);
}

void leadOn(Game& game) {
    // Needs an open result dialog. The same tap leads to the next level of the chain or, after the
    // fifth level or a loss, back to the calendar.
    game.tap("WinChallengeDialog/Text_tip").waitForSession().wait(2);
}

// Takes the position in a grid whose rows begin on Sunday, not the day of the month. 1 March 2026
// is a Sunday, so there the two agree and cell(10) is 10 March.
std::string cell(int number) {
    return "CalendarLayer/Text_calendar_date_" + std::to_string(number);
}

float barOf(const std::string& screen) {
    // Casting to a reference makes a node of another type throw std::bad_cast instead of yielding
    // a null pointer.
    return dynamic_cast<engine::LoadingBar&>(pilot::nodeAt(screen + "/LoadingBar_bar")).getPercent();
}

TEST(Calendar, EveryDayOfASixRowMonthIsSelectedByATapOnItsNumber) {
    // With the clock on the last day of the month no day lies in the future, so all 31 can be
    // selected.
    Game game = atCalendar({.time = noonOf({2026, 8, 31})});
    for (int day = 1; day <= 31; ++day) {
        // 1 August 2026 is a Saturday, so day 1 sits in cell 7 and day 31 in cell 37, which is in
        // the sixth row.
        game.tap(cell(6 + day));
        EXPECT_EQ(game.node("Text_calendar_date_title").text, "August " + std::to_string(day));
        // Past days can be selected, but only today can be played.
        EXPECT_EQ(game.node("CalendarLayer/Button_play").enabled, day == 31);
    }
}

TEST(Calendar, PagesFromJanuaryToDecemberAndKeepsTheSelection) {
    // The stored history gives 1 December 2025 three cleared levels, and the clock in January
    // makes paging back cross the turn of the year.
    Game game =
        atCalendar({.stored = {{"challengeHistoryResult", "{[20251201]=3}"}}, .time = noonOf({2026, 1, 15})});
    // 1 January 2026 is a Thursday in cell 5, so cell 20 is the 16th, one day ahead of the clock.
    game.tap(cell(20));
    EXPECT_EQ(game.node("Text_calendar_date_title").text, "January 15") << "tomorrow cannot be selected";
    EXPECT_FALSE(game.isVisible("Button_right"));

    // 1 December 2025 is a Monday, hence cell 2.
    game.tap("Button_left").tap(cell(2));
    EXPECT_FALSE(game.isVisible("Button_left"));
    EXPECT_EQ(game.node(cell(2) + "/crown").frame, "CalendarLayerViewRes1/rili_wangguan_2.png");

    game.tap("Button_right");
    // The marker goes because the selected day is not in the month shown, while title, bar and
    // crowns still describe 1 December.
    EXPECT_FALSE(game.isVisible("CalendarDateSelectedNode"));
    EXPECT_EQ(game.node("Text_calendar_date_title").text, "December 1");
    // Three of five levels make 60 percent, which is silver but not yet gold.
    EXPECT_EQ(barOf("CalendarLayer"), 60);
    EXPECT_TRUE(game.isVisible("Sprite_silver"));
    EXPECT_FALSE(game.isVisible("Sprite_gold"));
}

TEST(DailyChain, WonWholePaysEachLevelAndEarnsTheGoldCrown) {
    Game game = atCalendar();
    play(game);
    for (int chapter = 1; chapter <= 5; ++chapter) {
        const SectionInfo& level = *findLevel(kType::kMode::kChallenge, game.level()->id);
        ASSERT_EQ(level.ChapterID, chapter);
        // Read before the level is cleared, so that the reward shows as the difference.
        const int coins = game.coins();
        clearLevel(game);
        EXPECT_EQ(game.coins(), coins + level.FirstReward->coin);
        EXPECT_EQ(game.node("WinChallengeDialog/Text_coin_num").text,
                  "+" + std::to_string(level.FirstReward->coin));
        // Each of the five levels adds 20 percent; bronze comes with the first, silver with the
        // third and gold with the fifth.
        EXPECT_EQ(barOf("WinChallengeDialog"), 20 * chapter);
        EXPECT_TRUE(game.isVisible("Sprite_bronze"));
        EXPECT_EQ(game.isVisible("Sprite_silver"), chapter >= 3);
        EXPECT_EQ(game.isVisible("Sprite_gold"), chapter == 5);
        EXPECT_THAT(game.takeLog(), Contains(StartsWith("EndChallengeSection")));
        leadOn(game);
    }
    ASSERT_EQ(game.session(), kType::kSession::kCalendar);
    EXPECT_EQ(game.node(cell(10) + "/crown").frame, "CalendarLayerViewRes1/rili_wangguan_3.png");
    EXPECT_TRUE(game.isVisible("Sprite_cleared"));
    EXPECT_FALSE(game.isVisible("Button_play"));
    // Counts whole days won, so five cleared levels add one.
    EXPECT_EQ(game.stored("challengePassCount"), "1");
    EXPECT_NE(gameCareerManager().findCareerByID(kFirstRescue), nullptr);
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(DailyChain, LostPaysNothingAndEndsTheDay) {
    Game game = atCalendar();
    play(game);
    clearLevel(game);
    leadOn(game);
    // Taken after the first level has paid its reward, so the later comparison covers the loss
    // alone.
    const int coins = game.coins();
    // Writing the saved value stands in for three wrong words; the running level reacts to it by
    // opening the offer.
    saveManager().saveChallengeLifeValue(0);
    // Back declines the offer, which ends the challenge and brings up the result.
    game.waitForDialog("ContinuePlayDialog").wait(1).back().waitForDialog("WinChallengeDialog").wait(2.5f);
    EXPECT_EQ(game.node("WinChallengeDialog/Text_coin_num").text, "+0");
    // The bar keeps the 20 percent of the one level cleared before the loss.
    EXPECT_EQ(barOf("WinChallengeDialog"), 20);
    const auto& prince = pilot::nodeAt("WinChallengeDialog/Node_2").getChildren().front();
    EXPECT_EQ(dynamic_cast<engine::Skeleton&>(*prince).getCurrentAnimation(), "0_stand");

    leadOn(game);
    ASSERT_EQ(game.session(), kType::kSession::kCalendar);
    EXPECT_EQ(game.coins(), coins);
    EXPECT_FALSE(game.isVisible("Button_play"));

    // A day later the lives are back at three and the challenge can be played again.
    game.device().clock().set(kTestNoon + kSecondsPerDay);
    game.gotoSession(kType::kSession::kCalendar).wait(1);
    EXPECT_EQ(game.stored("_tChallengeLifeValue"), "3");
    EXPECT_TRUE(game.isVisible("Button_play"));
}

TEST(ChallengeResult, TakesThePrincesPictureAlongWhenItGoes) {
    Game game = atCalendar();
    play(game);
    clearLevel(game);
    // A lambda, so that each check asks the canvas anew instead of comparing an old listing.
    const auto cached = [&] { return game.device().canvas().getCachedTextureInfo(); };
    EXPECT_THAT(cached(), HasSubstr(" JS_boy.png "));
    game.tap("WinChallengeDialog/Text_tip").waitUntil([] {
        return !uiManager().getDialogByName("WinChallengeDialog");
    });
    // The texture may outlive the dialog by this one frame, but no longer.
    game.frame();
    EXPECT_THAT(cached(), Not(HasSubstr("JS_boy.png"))) << "a frame after the dialog has gone";
}

TEST(ReviveOffer, TakesNothingFromAShortPurseAndChargesADoubleTapOnce) {
    // A revive costs 100 coins. With 99 nothing is taken, the lives stay at 0 and the offer stays
    // open; with 250 two quick taps leave 150, not 50. Equal coins before and after therefore mark
    // the refused case.
    for (const auto& [coins, left, lives] : {std::tuple{99, 99, "0"}, {250, 150, "3"}}) {
        Game game = atCalendar({.coins = coins});
        play(game);
        saveManager().saveChallengeLifeValue(0);
        game.waitForDialog("ContinuePlayDialog").wait(1).tap("Button_num").tap("Button_num").wait(1);
        EXPECT_EQ(game.coins(), left);
        EXPECT_EQ(game.stored("_tChallengeLifeValue"), lives);
        EXPECT_EQ(game.isOpen("ContinuePlayDialog"), coins == left);
    }
}

TEST(DailyChain, AClearAfterMidnightCountsForTheDayItWasEntered) {
    Game game = atCalendar({.time = noonOf({2026, 3, 4})});
    play(game);
    // Midnight passes while the level is open, before any answer is spelled.
    game.device().clock().set(noonOf({2026, 3, 5}));
    clearLevel(game);
    EXPECT_EQ(game.node("Text_month").text, "March 04");
    leadOn(game);

    game.gotoSession(kType::kSession::kCalendar).wait(1);
    play(game);
    EXPECT_EQ(game.stored("challengeChapterID"), "1");
    // The clear is booked on 4 March. Merely entering on 5 March creates that day's entry with 0,
    // and the chapter starts again at 1.
    EXPECT_THAT(saveManager()._tChallengeHistoryResult, ElementsAre(Pair(20260304, 1), Pair(20260305, 0)));
}

TEST(DailyChain, IsRefusedWhileTheClockIsSetBackAndResumesAfterwards) {
    Game game = atCalendar();
    play(game);
    const int level = game.level()->id;
    game.device().clock().set(kTestNoon - kSecondsPerDay);
    // The clock now reads 9 March, earlier than the last day played, so the tap brings an alert
    // and the stored date stays as it was.
    game.gotoSession(kType::kSession::kCalendar).wait(1).tap("Button_play").wait(1);
    EXPECT_THAT(game.dialogs(), ElementsAre("AlertDialog"));
    EXPECT_EQ(game.stored("_tChallengeLastDate"), "20260310");

    game.device().clock().set(kTestNoon);
    // Closes the alert, which would otherwise cover the play button.
    game.back().wait(1);
    play(game);
    EXPECT_EQ(game.level()->id, level);
}

TEST(DailyChain, GoesOnAtItsDifficultyInAnotherLibrary) {
    Game game = atCalendar({.language = Language::FR,
                            .stored = {{"_tChallengeLastDate", "20260310"},
                                       {"challengeHistoryResult", "{[20260310]=2}"},
                                       {"challengeChapterID", "3"},
                                       {"challengeSectionID", "203007"}}});
    play(game);
    // Integer division drops the level's number within its group: 203007 gives 203, the group of
    // chapter 3, and the French level must come from the same group.
    EXPECT_EQ(game.level()->id / 1000, 203);
    EXPECT_EQ(game.stored("challengeSectionIDFR"), std::to_string(game.level()->id));
    // Moving to another library neither adds to the day's two clears nor resets them.
    EXPECT_THAT(saveManager()._tChallengeHistoryResult, ElementsAre(Pair(20260310, 2)));
}

TEST(DailyChain, KeepsTheLevelOfEachLibraryOverAChangeOfLanguage) {
    Game game = atCalendar({.stored = {{"chapterIDFR", "10"}, {"sectionIDFR", "101001"}}});
    // Changes the language through the settings of a normal level, as a player would, and then
    // enters the challenge again from the calendar.
    const auto playIn = [&](const std::string& button) {
        game.gotoSession(kType::kSession::kGaming, {kType::kMode::kNormal, 10, 101001})
            .wait(1)
            .closeDialogs();
        game.openSettings().tap("Button_Language").wait(1).tap("LanguageDialog/" + button).waitForSession();
        game.closeDialogs().gotoSession(kType::kSession::kCalendar).wait(1);
        play(game);
    };
    play(game);
    clearLevel(game);
    leadOn(game);
    // A copy taken after one word of the second level has been found, so that it can be compared
    // once the library has changed twice.
    const pilot::LevelInfo english = *game.spell(game.level()->left.front()).wait(2).level();

    playIn("Button_2");
    EXPECT_EQ(currentLibrary(), Language::FR);
    // One level was cleared in English, so French goes on with chapter 2, on a grid that shows no
    // letters yet.
    EXPECT_EQ(game.level()->id / 1000, 202);
    EXPECT_THAT(game.cells(CellState::kShow), IsEmpty());

    playIn("Button_1");
    EXPECT_EQ(game.level()->id, english.id);
    EXPECT_EQ(game.level()->left, english.left);
    EXPECT_THAT(saveManager()._tChallengeHistoryResult, ElementsAre(Pair(20260310, 1)));
}

TEST(DailyChain, IsNotOfferedInGerman) {
    // English runs through the same steps as a control, so a missing node in German cannot be
    // blamed on the path taken.
    for (const Language language : {Language::EN, Language::GE}) {
        Game game = Game::atTitle(101001, {.language = language});
        EXPECT_EQ(game.closeDialogs().wait(3).isVisible("Button_day"), language == Language::EN);
        game.resumeLevel().closeDialogs().wait(1).tap("FreeNode/Image_bg").wait(0.5f);
        EXPECT_TRUE(game.isVisible("DailyFreeDialogItemNode[1]"));
        EXPECT_EQ(game.isVisible("DailyFreeDialogItemNode[2]"), language == Language::EN);
    }
}

TEST(ChallengeResult, TheHundredthLevelOpensItsMilestoneWhichAloneYieldsToBack) {
    // With 99 levels already counted, a single clear reaches the hundredth.
    Game game = atCalendar({.stored = {{"sectionsTryNum", "99"}}});
    play(game);
    game.spellAnswers().waitForDialog("WinChallengeDialog").tap("WinChallengeDialog/Text_tip").wait(3);
    EXPECT_THAT(game.dialogs(), ElementsAre("WinChallengeDialog", "AchievementDialog"));
    // The first back closes the milestone; the second finds the result dialog on top and must
    // leave it open.
    game.back().wait(1).back().wait(1);
    EXPECT_THAT(game.dialogs(), ElementsAre("WinChallengeDialog"));
}

}  // namespace
}  // namespace glyphora
