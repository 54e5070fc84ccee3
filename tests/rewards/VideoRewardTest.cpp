/*
 * Tests the rewards a player can get by watching a video: doubling the jar of extra words, and
 * free coins from the hint button or the hub. All of them pass through one offer dialog, which
 * ends either in a plain claim or in a thanks panel whose button collects the coins. The scripted
 * platform decides whether a video is ready and whether it is watched to its end. Many tests tap
 * twice, go back or quit between the steps, because a reward must be paid once or not at all, and
 * the controls must work again afterwards.
 */
#include "data/Tables.h"
#include "support/Events.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using cst::VideoResult;
using support::CallOf;
using support::Game;
using support::LogLine;
using namespace testing;

constexpr int kCoins = 500;
constexpr const char* kOffer = "StimulateVedioNoteDialog";
constexpr const char* kFreeHints = "DesktopUILayer/Button_free_hints";
// The offer dialog has three panels: Image_bg01 asks for a free video, Image_bg03 lets the jar be
// claimed plainly or doubled, and Image_bg02 gives thanks after a watched video.
constexpr const char* kWatchFree = "Image_bg01/Button_watch";
constexpr const char* kWatchDouble = "Image_bg03/Button_watch";
constexpr const char* kTakePlain = "Image_bg03/Button_close";
constexpr const char* kCollect = "Image_bg02/Button_collect";
constexpr const char* kClaim = "ExtraWordsDialog/Button_claim";

// The amount is drawn at random, so it has to be read here before the panel is left.
int thanksAmount(const Game& game) {
    return std::stoi(*game.node("Image_bg02/coin_Text").text);
}

// Gives a leftover dialog two seconds to go, then proves by the menu button that taps get through.
// It leaves the settings open, so it belongs after the last tap of a test.
bool controlsWork(Game& game) {
    return game.wait(2).dialogs().empty() && game.tap("Button_menu").isOpen("SettingDialog2");
}

/// With the jar open, and the list that comes with its first opening closed.
Game atJar(int words, int step = 1) {
    Game game = Game::atLevel(100301, {.coins = kCoins,
                                       .stored = {{"curExtraWordsCollectNum", std::to_string(words)},
                                                  {"curExtraRewardID", std::to_string(step)}}});
    game.tap("Button_extra").wait(1).back().wait(0.5f).forgetEvents();
    return game;
}

TEST(Jar, FillsWithExtraWordsAndListsThemAtItsFirstOpening) {
    Game game = Game::atLevel(100301, {.stored = {{"curExtraWordsCollectNum", "4"}}});
    EXPECT_FALSE(game.isVisible("ButtonEffectNode"));
    // The fifth word fills the jar, and the effect on its button shows that.
    EXPECT_TRUE(game.spell("TIES").wait(2).isVisible("ButtonEffectNode"));

    EXPECT_THAT(game.tap("Button_extra").wait(1).dialogs(),
                ElementsAre("ExtraWordsDialog", "ExtraWordsDetailInfoDialog"));
    EXPECT_EQ(game.node("ExtraWordsDetailInfoDialog/Text_word").text, "TIES");
    EXPECT_FALSE(game.isVisible("ExtraWordsDetailInfoDialog/extra_di01"));
    EXPECT_EQ(game.node("Text_collect_num").text, "5/5");
    EXPECT_EQ(game.stored("lastDateGetNotificationIcon"), std::nullopt);

    game.closeDialogs().spell("ITS").wait(2);
    // The list opens by itself only the first time; now it takes its own button.
    EXPECT_THAT(game.tap("Button_extra").wait(1).dialogs(), ElementsAre("ExtraWordsDialog"));
    EXPECT_TRUE(game.tap("Button_mulu").wait(1).isVisible("ExtraWordsDetailInfoDialog/extra_di01"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Jar, PaysPlainlyStepByStepAndCarriesTheSurplusOver) {
    Game game = atJar(11);
    // Both buttons are tapped twice, but only one step may be paid: 11 - 5 leaves 6 words.
    game.tap(kClaim).tap(kClaim).wait(0.5f).tap(kTakePlain).tap(kTakePlain).wait(1);
    EXPECT_EQ(game.coins(), kCoins + 50);
    EXPECT_EQ(game.node("Text_collect_num").text, "6/5");
    EXPECT_THAT(game.takeLog(),
                ElementsAre(LogLine("AdVideo", "100301,1,1"), LogLine("AddCoin", "100301,5,50,")));

    // The surplus fills the next step as well. That leaves one word, and as the third step needs
    // six, the claim button goes.
    game.tap(kClaim).wait(0.5f).tap(kTakePlain).wait(1);
    EXPECT_EQ(game.coins(), kCoins + 100);
    EXPECT_EQ(game.node("Text_collect_num").text, "1/6");
    EXPECT_FALSE(game.isVisible(kClaim));
    EXPECT_FALSE(game.isVisible("ButtonEffectNode"));
    game.tap("ExtraWordsDialog/Button_close");
    EXPECT_TRUE(controlsWork(game));
}

TEST(Jar, PaysDoubleForAVideoAlsoAtTheSecondTry) {
    Game game = atJar(8, 3);
    game.script().videoResult = VideoResult::kBrokenOff;
    // A broken off video leaves the offer open above the jar, so the player can try again.
    EXPECT_THAT(game.tap(kClaim).wait(0.5f).tap(kWatchDouble).wait(2).dialogs(),
                ElementsAre("ExtraWordsDialog", kOffer));

    game.script().videoResult = VideoResult::kWatched;
    EXPECT_THAT(game.tap(kWatchDouble).wait(2).dialogs(), ElementsAre(kOffer));
    // The coins are credited only when they have flown to the counter, so the old balance still
    // stands after half a second.
    EXPECT_EQ(game.tap(kCollect).tap(kCollect).wait(0.5f).coins(), kCoins) << "still on their way";
    EXPECT_EQ(game.wait(1).coins(), kCoins + 120);
    // Two tries and two taps on collect move the jar on by just one step, from 3 to 4, and 8 - 6
    // leaves 2 words.
    EXPECT_EQ(game.stored("curExtraRewardID"), "4");
    EXPECT_EQ(game.stored("curExtraWordsCollectNum"), "2");
    EXPECT_THAT(game.takeLog(),
                ElementsAre(LogLine("AdVideo", "100301,1,1"), LogLine("AdVideo", "100301,1,2")));
    EXPECT_TRUE(controlsWork(game));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Jar, DoubledAndThenQuitPaysAtTheNextStartOnce) {
    Game game = atJar(5);
    game.tap(kClaim).wait(0.5f).tap(kWatchDouble).wait(2);
    // The doubled reward is owed but not yet collected. The next start has to pay it, and the one
    // after that must not pay it again.
    ASSERT_EQ(game.coins(), kCoins);
    EXPECT_EQ(game.restart().toTitle().coins(), kCoins + 100);
    EXPECT_EQ(game.restart().toTitle().coins(), kCoins + 100);
}

TEST(Jar, ClaimedPlainlyWhileItsVideoPlaysPaysOnlyThat) {
    Game game = atJar(10);
    // The plain claim comes while the video is running. Its result arrives during the three
    // seconds that follow and must add nothing.
    game.tap(kClaim).wait(0.5f).tap(kWatchDouble).wait(0.8f).tap(kTakePlain).wait(3);
    EXPECT_EQ(game.coins(), kCoins + 50);
    EXPECT_THAT(game.dialogs(), ElementsAre("ExtraWordsDialog"));
}

TEST(Jar, LeftByBackAtAnyMomentEitherPaysOrStaysFull) {
    for (const auto& [button, reward] : {std::pair{kTakePlain, 50}, {kWatchDouble, 100}}) {
        // The delays fall before, during and after the payment. No outcome is fixed for a given
        // delay; the balance only has to agree with the stored step.
        for (const float delay : {0.f, 0.45f, 0.95f, 1.1f}) {
            Game game = atJar(5);
            game.tap(kClaim).wait(0.5f).tap(button).wait(delay);
            while (!game.dialogs().empty()) game.back();
            EXPECT_TRUE(controlsWork(game));
            // Step 2 in storage means the claim went through, so the full reward must be there;
            // otherwise the balance must be untouched.
            const bool claimed = game.stored("curExtraRewardID") == "2";
            EXPECT_EQ(game.coins(), kCoins + (claimed ? reward : 0)) << button << " " << delay;
        }
    }
}

TEST(Jar, PastItsLastStepHasNothingToClaim) {
    // No reward exists for such a step, so even 50 words offer neither a button nor a count.
    Game game = atJar(50, 99999);
    EXPECT_THAT(game.dialogs(), ElementsAre("ExtraWordsDialog"));
    EXPECT_FALSE(game.isVisible(kClaim));
    EXPECT_FALSE(game.isVisible("Text_collect_num"));
}

TEST(FreeHints, AWatchedVideoPaysOnceHoweverTheThanksAreLeft) {
    // The ways differ in when the thanks are left: at once, by the back key alone, or by back at
    // three moments after collecting.
    const std::function<void(Game&)> ways[] = {
        [](Game& game) { game.tap(kCollect).tap(kCollect); },
        [](Game& game) { game.back().back(); },
        [](Game& game) { game.tap(kCollect).wait(0.2f).back(); },
        [](Game& game) { game.tap(kCollect).wait(0.7f).back(); },
        [](Game& game) { game.tap(kCollect).wait(1).back(); },
    };
    for (const auto& leave : ways) {
        Game game = Game::atLevel(100201, {.coins = kCoins});
        game.forgetEvents();
        // Two taps on watch may show only one video, which the bridge calls confirm below.
        game.tap(kFreeHints).wait(0.5f).tap(kWatchFree).tap(kWatchFree).wait(2);
        const int amount = thanksAmount(game);
        // With 500 coins the player is above the limit of 300 from which free hints pay 40 to 80.
        EXPECT_THAT(amount, AllOf(Ge(40), Le(80)));
        leave(game);
        EXPECT_TRUE(controlsWork(game));
        EXPECT_EQ(game.coins(), kCoins + amount);
        EXPECT_EQ(game.stored("freeHintCount"), "1");
        EXPECT_THAT(game.takeBridgeCalls(), Contains(CallOf("showRewardVideo")).Times(1));
        EXPECT_THAT(game.takeLog(),
                    ElementsAre(LogLine("AdVideo", "100201,2,1"), LogLine("AdVideo", "100201,2,2")));
    }
}

TEST(FreeHints, WaitForAVideoAndPayNothingForOneBrokenOff) {
    Game game = Game::atLevel(100201, {.coins = kCoins});
    game.script().videoReady = false;
    game.forgetEvents();
    game.tap(kFreeHints).wait(20).tap(kWatchFree);
    EXPECT_EQ(game.node(kWatchFree).text, "");
    EXPECT_TRUE(game.isVisible("Image_bg01/animation_jh"));
    // Twenty seconds of waiting and a tap have led to exactly one request to load a video, and to
    // none to show it.
    EXPECT_THAT(game.takeBridgeCalls(), ElementsAre(CallOf("trackEventCust"), CallOf("LoadRewardVideo")));

    // Replaces the whole script, so videoReady goes back to its default and the waiting ends
    // within one frame.
    game.script() = {.videoResult = VideoResult::kBrokenOff};
    EXPECT_FALSE(game.frame().isVisible("Image_bg01/animation_jh"));
    game.tap(kWatchFree);
    EXPECT_TRUE(controlsWork(game));
    EXPECT_EQ(game.coins(), kCoins);
    EXPECT_EQ(game.stored("freeHintCount"), "0");
}

TEST(FreeHints, AreLimitedByTheLevelAndByTheDay) {
    Game game = Game::atLevel(100401);
    // One video uses up the button for this level, which keeps the test short.
    tableConstant().CONST_FREE_HINT_CLICK_VALID_COUNT = 1;
    game.tap("FreeNode/Image_bg").wait(0.5f).tap("Button_go").wait(0.5f).tap(kWatchFree).wait(2);
    EXPECT_THAT(game.dialogs(), ElementsAre(kOffer)) << "Watch closes the hub";
    // The hub's video leaves the button in place; the one started from the button itself makes it
    // disappear.
    EXPECT_TRUE(game.back().wait(1).isVisible(kFreeHints)) << "the hub's videos do not count for the level";
    EXPECT_FALSE(game.tap(kFreeHints).wait(0.5f).tap(kWatchFree).wait(2).isVisible(kFreeHints));

    game.restart().resumeLevel().closeDialogs();
    // Two videos have been watched by now, one from the hub and one from the button. Both count
    // for the day, so a maximum of 2 is already reached.
    tableConstant().CONST_FREE_HINT_DAILY_COUNT_MAX = 2;
    EXPECT_THAT(game.tap(kFreeHints).wait(0.5f).dialogs(), ElementsAre("FreeHintUseUpDialog"));
    game.tap("FreeHintUseUpDialog/Button_collect");
    EXPECT_TRUE(controlsWork(game));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(FreeCoinsHub, ShowsTheRangeAndLeadsToTheCalendarOnceThatIsOpen) {
    const std::string challengeRow = "DailyFreeDialogItemNode[2]/Button_go";
    // The row is absent at level 100401 and present one level later.
    EXPECT_FALSE(Game::atLevel(100401).tap("FreeNode/Image_bg").wait(0.5f).isVisible(challengeRow));

    Game game = Game::atLevel(100402, {.coins = kCoins});
    game.tap("FreeNode/Image_bg").wait(0.5f);
    EXPECT_THAT(*game.node("DailyFreeDialogItemNode[1]/Text_2").text, StartsWith("40-80 "));
    // Two taps must lead to the calendar once, without an error on the second.
    EXPECT_EQ(game.tap(challengeRow).tap(challengeRow).wait(1).waitForSession().session(),
              kType::kSession::kCalendar);
    EXPECT_THAT(game.missing(), IsEmpty());
}

}  // namespace
}  // namespace glyphora
