/*
 * Plays levels through the support Game and checks the controls around the board: when they are
 * blocked, what they cost or trigger, how introductions and idle reminders are timed, and where
 * buttons come to rest. Steps are chained on a Game whose clock moves only as the test asks, and
 * results are read from nodes, sounds, dialogs and bridge calls. Reading sounds or bridge calls
 * with a take function also empties them, so each check sees what happened since the last one.
 */
#include "player/FinanceManager.h"
#include "player/SaveManager.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using support::Game;
using namespace testing;

constexpr int kLevel = 100401;
constexpr const char* kShuffle = "DesktopUILayer/Button_random";

bool shuffles(Game& game) {
    // Throws away earlier sounds, so that the one found below belongs to this tap.
    game.takeSounds();
    return Value(game.tap(kShuffle).takeSounds(), Contains("shuffle.mp3"));
}

/// With the curtain just open, so that an introduction is still under way.
Game entering(int level, const support::Player& player = {}) {
    Game game(Game::withFurthestLevel(player, level));
    game.resumeLevel();
    return game;
}

TEST(Gate, UnderTheMaskNothingElseActs) {
    Game game = Game::atLevel(kLevel, {.coins = 500});
    const std::vector<std::string> left = game.level()->left;
    // Raises the mask of the super hint, then forgets the sounds of doing so. The 500 coins would
    // pay for a hint, so a lack of money cannot be what keeps the other controls still.
    game.tap("Button_super").forgetEvents();
    for (const char* control : {"Button_hint", "Button_random", "Button_menu", "Button_free_hints",
                                "Button_extra", "FreeNode/Image_bg"}) {
        game.tap(control);
    }
    game.shake().spell(left.front());
    EXPECT_THAT(game.dialogs(), IsEmpty());
    EXPECT_THAT(game.takeSounds(), IsEmpty());
    EXPECT_EQ(game.coins(), 500);
    EXPECT_EQ(game.level()->left, left);
}

TEST(Gate, IsClosedWhileAnExtraWordFliesAndOnceTheLevelIsSolved) {
    Game game = Game::atLevel(100301, {.coins = 500});
    // TIES is no answer of this level but an extra word. While it flies the tap is ignored; once
    // its preview shows, the same tap costs 100.
    EXPECT_EQ(game.spell("TIES").wait(0.2f).tap("Button_hint").coins(), 500);
    game.waitUntil([&] { return game.isVisible("Button_extra/ExtraPreview"); }, 2);
    EXPECT_EQ(game.tap("Button_hint").coins(), 400);

    game.wait(1).spellAnswers().tap("Button_menu");
    EXPECT_THAT(game.dialogs(), IsEmpty());
}

TEST(CoinCounter, RollsUpToAGainAndWarnsBelowAThousand) {
    Game game = Game::atLevel(kLevel, {.coins = 500});
    const auto shown = [&] { return game.node("Node_left_top/Text_coin_num").text; };
    EXPECT_TRUE(game.isVisible("CoinLackNodeView"));
    financeManager().addValueByFinanceType(kType::kFinance::kCoin, 500);
    // Each frame adds a sixth of the remaining gap, rounded up: 500 + 84, 584 + 70, 654 + 58.
    for (const char* step : {"584", "654", "712"}) {
        game.frame();
        EXPECT_EQ(shown(), step);
    }
    game.wait(1);
    EXPECT_EQ(shown(), "1000");
    EXPECT_FALSE(game.isVisible("CoinLackNodeView"));
}

TEST(Shuffle, EveryTenthUseOfTheButtonAsksForAnInterstitial) {
    Game game = Game::atLevel(kLevel);
    saveManager()._strShowBannerAdState = true;
    game.forgetEvents();
    for (int use = 1; use <= 20; ++use) {
        // The shake before each tap must not count as a use. If it did, the request would already
        // come at the fifth round.
        game.shake().tap(kShuffle);
        // Times() receives a bool: exactly one such call at uses 10 and 20, none at the others.
        EXPECT_THAT(game.takeBridgeCalls(),
                    Contains(pilot::BridgeCall{"showAdsByID", {2}}).Times(use % 10 == 0))
            << use;
    }
}

TEST(Shuffle, AShakeDoesItButNotBehindADialog) {
    Game game = Game::atLevel(kLevel);
    const std::string word = game.level()->left.back();
    const auto before = game.tilesOf(word);
    game.openSettings().shake().wait(1).back().wait(1);
    EXPECT_EQ(game.tilesOf(word), before);
    game.takeSounds();
    // The second shake comes while the first shuffle is still under way and is ignored, hence a
    // single sound.
    EXPECT_THAT(game.shake().shake().wait(1).takeSounds(), ElementsAre("shuffle.mp3"));
    EXPECT_NE(game.tilesOf(word), before);
}

TEST(Idle, TheBulbWigglesAfterTenSecondsAndInTheFirstLevelsAHandFollows) {
    for (const auto& [level, guided] : {std::pair{100102, true}, {100201, false}}) {
        Game game = Game::atLevel(level);
        // The tap on an empty spot restarts the idle time, from which the waits add up: silence at
        // 9.8 seconds, the bulb by 10.2, no hand at 12.7, and a hand at 13.3 in the guided level.
        game.tapAt({5, 700}).forgetEvents();
        EXPECT_THAT(game.wait(9.8f).takeSounds(), IsEmpty());
        EXPECT_THAT(game.wait(0.4f).takeSounds(), ElementsAre("hint2.mp3"));
        EXPECT_FALSE(game.wait(2.5f).isVisible("Sprite_hand"));
        EXPECT_EQ(game.wait(0.6f).isVisible("Sprite_hand"), guided) << level;
    }
}

TEST(Idle, ATouchCallsOffTheHandAndADialogSilencesTheBulb) {
    Game game = Game::atLevel(100102);
    // Fourteen seconds after the first tap the hand would be out, but the second tap at twelve has
    // started the count again.
    EXPECT_FALSE(game.tapAt({5, 700}).wait(12).tapAt({5, 700}).wait(2).isVisible("Sprite_hand"));
    game.openSettings().forgetEvents();
    EXPECT_THAT(game.wait(30).takeSounds(), IsEmpty());
    EXPECT_THAT(game.back().wait(10.5f).takeSounds(), Contains("hint2.mp3"));
}

TEST(Introduction, OfTheJarHoldsTheBoardAtEveryEntryOfItsLevel) {
    Game game = entering(100105, {.stored = {{"curHowID", "3"}}});
    // Both rounds expect the same, as this introduction is repeated after a restart, unlike the
    // two tested below.
    for (int entry = 0; entry < 2; ++entry) {
        EXPECT_TRUE(game.isVisible("Node_extra_effect"));
        EXPECT_FALSE(shuffles(game));
        const std::vector<std::string> left = game.level()->left;
        // A correct word spelled during the introduction is not accepted, so the words left stay
        // as they were.
        EXPECT_EQ(game.spell(left.front()).level()->left, left);
        EXPECT_FALSE(game.wait(2.5f).isVisible("Node_extra_effect"));
        EXPECT_TRUE(shuffles(game));
        game.restart().resumeLevel();
    }
}

TEST(Introduction, OfTheSuperHintComesOnceAndEndsInItsTutorialPage) {
    Game game = entering(100304, {.stored = {{"curHowID", "3"}}});
    const float introduced = game.node("Button_super").box.center().x;
    // The tutorial page must not be open yet; it follows once the button has moved to its dock.
    EXPECT_THAT(game.dialogs(), IsEmpty());
    EXPECT_THAT(game.wait(3).dialogs(), ElementsAre("HowToPlayDialog"));
    const float docked = game.node("Button_super").box.center().x;
    EXPECT_GT(introduced, docked + 200);
    EXPECT_THAT(game.missing(), IsEmpty());

    game.restart().resumeLevel();
    // On the second entry the button stands in its dock from the start, and the board can be used
    // at once.
    EXPECT_FLOAT_EQ(game.node("Button_super").box.center().x, docked);
    EXPECT_TRUE(shuffles(game));
}

TEST(Introduction, OfTheFreeCoinsComesOnceInTheirLevel) {
    EXPECT_FALSE(entering(100301).isVisible("FreeNode"));
    Game game = entering(100302);
    const auto x = [&] { return game.node("FreeNode/Image_bg").box.center().x; };
    // The button starts well inside the screen and moves to the left edge within three seconds.
    // After a restart it is found there without the wait.
    EXPECT_GT(x(), 250);
    game.wait(3);
    EXPECT_LT(x(), 100);
    game.restart().resumeLevel();
    EXPECT_LT(x(), 100);
}

TEST(FreeCoinsButton, HidesNeitherTheGridNorTheCountUnderANotch) {
    // A tight case: a narrow frame, a notch of 60 and a five-digit coin count.
    Game game = Game::atLevel(kLevel, {.coins = 99999, .model = {.frame = {630, 1366}, .safeTop = 60}});
    const platform::Rect button = game.node("FreeNode/Image_bg").box;
    for (const char* path : {"AnswerNode/Panel_bg", "Node_left_top/Text_coin_num", "Button_extra"}) {
        EXPECT_FALSE(button.intersects(game.node(path).box)) << path;
    }
    EXPECT_TRUE(game.tap("FreeNode/Image_bg").isOpen("DailyFreeDialog"));
}

TEST(MenuButton, WearsItsDotUntilItIsUsed) {
    Game game = Game::atLevel(kLevel, {.stored = {{"menuButtonRedPointState", "yes"}}});
    EXPECT_TRUE(game.isVisible("Button_menu/RedPoint"));
    EXPECT_THAT(game.openSettings().dialogs(), ElementsAre("SettingDialog2"));
    EXPECT_FALSE(game.isVisible("Button_menu/RedPoint"));
    // The dot stays away after a restart, so its removal has to be saved and not just shown.
    EXPECT_FALSE(game.restart().resumeLevel().isVisible("Button_menu/RedPoint"));
}

TEST(Praise, GrowsWithTheRunAndSpeaksOnlyEnglish) {
    const std::pair<std::string, std::string> praises[] = {{"FloatWellDoneNode", "welldone.mp3"},
                                                           {"FloatGreatNode", "great.mp3"},
                                                           {"FloatAmazingNode", "amazing.mp3"},
                                                           {"FloatUnbelievableNode", "unbelievable.mp3"},
                                                           {"FloatExcellentNode", "excellent.mp3"}};
    for (const Language language : {Language::EN, Language::FR}) {
        Game game = Game::atLevel(107004, {.language = language});
        // The first word only starts the run; praise is checked from the second one on, so the
        // level needs at least six words.
        game.spell(game.level()->left.front()).wait(3);
        for (const auto& [name, voice] : praises) {
            game.spell(game.level()->left.front()).waitUntil([&] { return game.isVisible(name); }, 2);
            // One voice in English and none in French, while the picture appears in both.
            EXPECT_THAT(game.takeSounds(), Contains(voice).Times(language == Language::EN));
            EXPECT_FALSE(game.wait(3).isVisible(name));
        }
        EXPECT_THAT(game.missing(), IsEmpty());
    }
}

TEST(Docks, KeepClearOfTheHomeBarAndThenOfTheBanner) {
    const float plain = Game::atLevel(kLevel).node(kShuffle).box.center().y;
    Game game = Game::atLevel(kLevel, {.model = {.safeBottom = 20}});
    EXPECT_NEAR(game.node(kShuffle).box.center().y, plain + 26, 0.01);
    // The game now running owns this save state, so the flags are set after it was created. The
    // banner counts only when it is also loaded.
    saveManager()._strShowBannerAdState = saveManager()._strShowBannerAdRealState = true;
    game.script().bannerLoaded = true;
    // Measured from the plain position: the banner's 100 takes the place of the home bar's 26 and
    // is not added to it.
    EXPECT_NEAR(game.wait(0.1f).node(kShuffle).box.center().y, plain + 100, 0.01);
}

}  // namespace
}  // namespace glyphora
