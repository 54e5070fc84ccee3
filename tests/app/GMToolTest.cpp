/*
 * Drives the developer panel and the cheat button by typing and tapping, and then reads back what
 * was stored. Both are switched on through settings, and a game without those settings has to show
 * neither.
 */
#include "support/Game.h"

namespace {

using support::Game;

Game withPanelDown() {
    Game game = Game::atTitle(
        100301, {.coins = 70, .settings = {{"OPEN_GM_TOOL", "true"}, {"OPEN_SCREEN_LOG", "true"}}});
    game.tap("GMToolLayer/Button_gm").wait(0.6f);
    return game;
}

TEST(DeveloperPanel, IsNotThereAsShipped) {
    EXPECT_FALSE(Game::atTitle().isVisible("GMToolLayer"));
}

TEST(DeveloperPanel, MovesThePlayerBackAndKeepsValuesWhoseFieldHoldsNoNumber) {
    Game game = withPanelDown();
    game.type("TextField_section_id", "100104")
        .type("TextField_coin", "lots")
        .type("TextField_word_try_num", "12");
    game.type("TextField_daily_bonus_times", "3")
        .type("TextField_open_screen_log", "0")
        .tap("GMToolLayer/Button_ok");
    EXPECT_EQ(game.node("Text_section_index").text, "4");
    EXPECT_FALSE(game.isVisible("ScreenLog"));

    // After the restart the values come from storage, which shows that 12 was saved and that
    // "lots" left the 70 coins as they were.
    game.restart().toTitle();
    EXPECT_EQ(game.stored("sectionID"), "100104");
    EXPECT_EQ(game.node("TextField_word_try_num").text, "12");
    EXPECT_EQ(game.coins(), 70);
    EXPECT_TRUE(game.isOpen("DailyBonusDialog"));
}

TEST(DeveloperPanel, ChangesNothingForALevelThatDoesNotExist) {
    Game game = withPanelDown();
    // The 5 is a valid number of coins, but the unknown level turns down the whole form, so it is
    // not taken either.
    game.type("TextField_section_id", "100199").type("TextField_coin", "5").tap("GMToolLayer/Button_ok");
    EXPECT_EQ(game.stored("sectionID"), "100301");
    EXPECT_EQ(game.coins(), 70);
}

TEST(CheatButton, ClearsTheLevelInABuildThatHasIt) {
    EXPECT_FALSE(Game::atLevel(100301).isVisible("Button_cheat"));
    Game game = Game::atLevel(100301, {.settings = {{"OPEN_CHEAT_BUTTON", "true"}}});
    game.wait(1).tap("Button_cheat").waitForDialog("WinDialog");
    EXPECT_EQ(game.stored("sectionID"), "100302");
}

}  // namespace
