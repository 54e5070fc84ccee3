/*
 * Follows a cleared level from the win dialog to the next session: the follow-up dialogs, the slot
 * machine, the tripling of the reward by a video and the counters that are stored. Most tests
 * begin with justCleared, which returns as soon as the win dialog is open, so its entry and its
 * payments are still under way. Waits between steps are therefore part of what is tested. The last
 * test plays forty levels in a row in two languages, to check that the balance adds up when all of
 * this comes together.
 */
#include <fmt/core.h>

#include "player/Library.h"
#include "screen/UIManager.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using support::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

constexpr int kLevelWithPackage = 100105;
constexpr int kLevelWithRoll = 100405;
/// The wheel takes no stroke while a new button is being introduced.
constexpr float kIntroductionSeconds = 5;
// A tap here leads on from the win dialog, or opens the slot machine if the level came with a
// package.
constexpr platform::Vec2 kBesideThePrince{60, 700};

// The default player owns nothing, so the balance afterwards is exactly what the clear has paid. A
// player passed in replaces this default as a whole, its coins included.
Game justCleared(int level, const support::Player& player = {.coins = 0}) {
    Game game = Game::atLevel(level, player);
    game.wait(kIntroductionSeconds).spellAnswers().waitForDialog("WinDialog");
    return game;
}

int shownCoins(const Game& game) {
    return std::stoi(game.node("WinDialog/coin_num").text.value());
}

// One press is enough: the reels stop and the machine closes by itself, which the wait relies on.
void openPackage(Game& game) {
    game.tapAt(kBesideThePrince).wait(0.5f).tap("TigerMachineDialog/Button_spine");
    game.waitUntil([&] { return !game.isOpen("TigerMachineDialog"); });
}

/// What the three reels show in the window.
int reelsOf(const Game& game) {
    const platform::Rect window = game.node("TigerMachineDialog/PanelCut").box;
    int number = 0;
    for (const char* reel : {"Node_bai", "Node_shi", "Node_ge"}) {
        // Each reel carries ten labels, and the digit shown is the one whose centre lies within
        // the window. The reels are read from the highest place down, so 1, 2 and 0 build up as 1,
        // 12 and 120.
        for (int digit = 0; digit < 10; ++digit) {
            const auto label = game.node(fmt::format("TigerMachineDialog/{}/num_{}", reel, digit));
            if (window.contains(label.box.center())) number = number * 10 + digit;
        }
    }
    return number;
}

TEST(LevelClear, TakesThePrincesPictureAlongWhenItGoes) {
    Game game = justCleared(100102);
    const auto cached = [&] { return game.device().canvas().getCachedTextureInfo(); };
    // Shows that the picture was cached at all; without this, its absence at the end would prove
    // nothing.
    EXPECT_THAT(cached(), HasSubstr(" JS_boy.png "));
    game.wait(2).tapAt(kBesideThePrince).waitUntil([] { return !uiManager().getDialogByName("WinDialog"); });
    game.frame();
    EXPECT_THAT(cached(), Not(HasSubstr("JS_boy.png"))) << "a frame after the dialog has gone";
}

TEST(LevelClear, LeadsOnOnlyByATapAfterItsEntry) {
    Game game = justCleared(100102);
    // The tap falls into the entry of the dialog and is ignored. The back key does not lead on
    // either, neither during the entry nor after it.
    game.tapAt(kBesideThePrince).back().wait(2).back().wait(1);
    EXPECT_THAT(game.dialogs(), ElementsAre("WinDialog"));
    EXPECT_FALSE(game.isVisible("WinDialog/levelclear_diban01"));
    // Two quick taps may lead on by one level only, and the clear may be counted only once.
    game.tapAt(kBesideThePrince).tapAt(kBesideThePrince).waitForSession();
    EXPECT_EQ(game.level()->id, 100103);
    EXPECT_EQ(game.stored("sectionsTryNum"), "1");
    EXPECT_EQ(game.stored("passLevelCount"), "1");
}

TEST(LevelClear, IsReportedForEverFewerLevels) {
    for (const auto& [level, reported] : {std::pair{100204, true}, {100205, true}, {100301, false}}) {
        Game game = justCleared(level);
        // The event name carries the number of the level, not its ID.
        const pilot::BridgeCall report{
            "trackEventCust",
            {"overNormalLevel_" + std::to_string(normalLevel(level).Name), "over", "normalMode", "1"}};
        // The flag converts to a count: true asks for exactly one report, false for none.
        EXPECT_THAT(game.takeBridgeCalls(), Contains(report).Times(reported)) << level;
    }
}

TEST(LevelClear, OpensTheFollowUpThatIsDue) {
    // The clear itself adds one to the stored number, so 99 makes this the hundredth level
    // finished.
    const struct {
        int level;
        const char* finishedBefore;
        const char* dialog;
    } cases[] = {{100203, "7", "DailyBonusDialog"},
                 {100102, "99", "AchievementDialog"},
                 {100407, "21", "RateAppDialog"}};
    for (const auto& each : cases) {
        Game game = justCleared(each.level, {.stored = {{"sectionsTryNum", each.finishedBefore}}});
        EXPECT_THAT(game.wait(2).dialogs(), ElementsAre("WinDialog", each.dialog));
    }
}

TEST(SlotMachine, StopsOnTheRollUnitsFirstAndPaysItOnce) {
    Game game = justCleared(kLevelWithPackage);
    // Back must leave the machine open, as the next step still presses its button.
    game.wait(1).tapAt(kBesideThePrince).wait(1).back().forgetEvents();
    // A second press and the back key during the spin must not start another one; the sounds below
    // hold a single rotation. After 5.75 seconds the reels can be read, but nothing has been paid
    // yet.
    game.tap("TigerMachineDialog/Button_spine").tap("TigerMachineDialog/Button_spine").back().wait(5.75f);
    const int roll = reelsOf(game);
    EXPECT_EQ(game.coins(), 0);

    // This tap and the wait after it see the machine closed and the roll paid. Balance, label and
    // log must then agree with what the reels showed.
    game.tapAt(kBesideThePrince).wait(3);
    EXPECT_THAT(game.dialogs(), ElementsAre("WinDialog"));
    EXPECT_GT(roll, 0);
    EXPECT_EQ(game.coins(), roll);
    EXPECT_EQ(shownCoins(game), roll);
    EXPECT_TRUE(game.isVisible("WinDialog/Button_vedio"));
    EXPECT_THAT(game.takeLog(), ElementsAre(EndsWith(fmt::format(",100105,3,{},", roll))));
    EXPECT_THAT(game.takeSounds(), ElementsAre("slot_rotation.mp3", "slot_num1.mp3", "slot_num2.mp3",
                                               "slot_num3.mp3", "gold_1.mp3", "coin.mp3"));
}

TEST(TripleReward, IsPaidOnce) {
    Game game = justCleared(kLevelWithRoll);
    const int roll = shownCoins(game);
    game.wait(1);
    // The plain roll is paid before any video is watched, so the video adds only the other two
    // thirds.
    EXPECT_EQ(game.coins(), roll);
    game.forgetEvents();
    game.tap("WinDialog/Button_vedio").wait(5);
    EXPECT_EQ(shownCoins(game), 3 * roll);
    EXPECT_FALSE(game.isVisible("WinDialog/Button_vedio"));
    // With a roll of 40, the log gets the video and then 80 added coins, while the label shows
    // 120.
    EXPECT_THAT(game.takeLog(),
                ElementsAre(EndsWith(",100405,3,2"), EndsWith(fmt::format(",100405,3,{},", 2 * roll))));
    game.tapAt(kBesideThePrince).waitForSession();
    EXPECT_EQ(game.coins(), 3 * roll);
}

TEST(TripleReward, IsNotLostToAPlayerWhoLeadsOnAtOnce) {
    Game game = justCleared(kLevelWithRoll);
    const int roll = shownCoins(game);
    game.wait(1);
    // Leads on 0.7 seconds after the video button was pressed, far sooner than the five seconds
    // the test above allows. The full amount must still arrive, and be logged.
    game.tap("WinDialog/Button_vedio").wait(0.7f).tapAt(kBesideThePrince).waitForSession();
    EXPECT_EQ(game.coins(), 3 * roll);
    EXPECT_THAT(game.takeLog(), Contains(EndsWith(fmt::format(",100405,3,{},", 2 * roll))));
}

TEST(TripleReward, NeedsAVideoWatchedToItsEnd) {
    Game game = Game::atLevel(kLevelWithRoll, {.coins = 0});
    game.script().videoReady = false;
    game.spellAnswers().waitForDialog("WinDialog").wait(1).tap("WinDialog/Button_vedio").wait(2);
    EXPECT_TRUE(game.isVisible("WinDialog/Sprite_loading"));

    // Taken once the plain roll has arrived, so any coin beyond it would come from the video.
    const int roll = game.coins();
    game.script().videoReady = true;
    game.script().videoResult = cst::VideoResult::kBrokenOff;
    // The frame in between lets the game notice that a video is ready before the button is pressed
    // again. A broken off video uses the offer up: the button goes and the balance stays at the
    // plain roll.
    game.frame().tap("WinDialog/Button_vedio").wait(5);
    EXPECT_FALSE(game.isVisible("WinDialog/Button_vedio"));
    game.tapAt(kBesideThePrince).waitForSession();
    EXPECT_EQ(game.level()->id, kLevelWithRoll + 1);
    EXPECT_EQ(game.coins(), roll);
}

TEST(LevelClear, TheLastLevelLeadsIntoHiddenLevelsThatPayTen) {
    Game game = justCleared(120415);
    // Dialogs that come up on the way are closed before the balance is read, so the difference
    // below is the hidden level's pay alone.
    game.leadOn().closeDialogs();
    const int coins = game.coins();
    game.spellAnswers().waitForDialog("WinDialog").wait(1);
    EXPECT_EQ(shownCoins(game), 10);
    EXPECT_EQ(game.coins(), coins + 10);
    EXPECT_FALSE(game.isVisible("WinDialog/Button_vedio"));

    const int hidden = game.leadOn().level()->id;
    // The start button has to resume the same hidden level after a restart, so its ID must have
    // been stored.
    game.restart().toTitle().closeDialogs().wait(1).tap("MainLayer/Button_start").waitForSession();
    EXPECT_EQ(game.level()->id, hidden);
}

/// Backs out of the tutorials and prompts, as they come, until only `rest` is open.
void dismissAllBut(Game& game, const std::vector<std::string>& rest) {
    // Each round waits two seconds for a late dialog before it compares, and presses back only if
    // something else is open. After five rounds it returns whatever is open, and the caller's
    // checks have to notice.
    for (int tries = 0; tries < 5 && game.wait(2).dialogs() != rest; ++tries) game.back();
}

class NewPlayer : public testing::TestWithParam<Language> {};

TEST_P(NewPlayer, ClearsTheFirstFortyLevels) {
    Game game({.language = GetParam()});
    game.toTitle().wait(1).tap("MainLayer/Button_start").waitForSession();
    int slotMachines = 0;
    for (int number = 1; number <= 40; ++number) {
        SCOPED_TRACE(number);
        const SectionInfo& level = normalLevel(game.level()->id);
        // Ends the run at once if a level is skipped or repeated, since the checks after it would
        // all be off.
        ASSERT_EQ(level.Name, number);
        game.wait(kIntroductionSeconds);
        // Tutorials have to be gone before the words are spelled and before the balance is taken.
        dismissAllBut(game, {});
        const int coins = game.coins();
        game.forgetEvents();

        game.spellAnswers().waitForDialog("WinDialog");
        // The gain between here and the closing of the last follow-up counts as daily bonus. The
        // package is opened only after that, or its roll would be counted twice: from 100 coins, a
        // bonus of 50 and a roll of 30 must end at 180.
        const int coinsAtClear = game.coins();
        dismissAllBut(game, {"WinDialog"});
        const int dailyBonus = game.coins() - coinsAtClear;
        if (game.isVisible("WinDialog/levelclear_box")) {
            openPackage(game);
            ++slotMachines;
        }

        // Every fifth level shows a roll. That makes eight rolls in forty levels, five of which
        // come from a slot machine.
        const int roll = number % 5 == 0 ? shownCoins(game) : 0;
        const std::vector<std::string> log = game.takeLog();
        EXPECT_EQ(game.coins(), coins + roll + dailyBonus);
        // Holds for this level alone, because earlier events were forgotten just before the words
        // were spelled.
        EXPECT_THAT(log, Contains(StartsWith("EndSection,")).Times(1));
        if (roll > 0) {
            EXPECT_THAT(log, Contains(EndsWith(fmt::format(",{},3,{},", level.ID, roll))).Times(1));
        }
        game.tapAt(kBesideThePrince).waitForSession();
    }
    EXPECT_EQ(slotMachines, 5);
    EXPECT_EQ(game.stored("passLevelCount"), "40");
    EXPECT_THAT(game.missing(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Libraries, NewPlayer, testing::Values(Language::EN, Language::FR),
                         [](const auto& each) { return std::string(flagOf(each.param)); });

}  // namespace
}  // namespace glyphora
