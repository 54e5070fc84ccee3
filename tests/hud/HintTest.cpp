/*
 * Tests the two paid helps on the board: the hint, which opens a cell by itself, and the super
 * hint, which raises a mask and opens the cell the player picks. Each purchase is followed through
 * the coins, the opened cells, the log and the bridge calls. Events from entering the level are
 * forgotten before the tap, so that the exact lists below hold the purchase alone.
 */
#include "core/Date.h"
#include "data/Tables.h"
#include "support/Events.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using pilot::BridgeCall;
using support::Game;
using support::LogLine;
using namespace testing;

constexpr int kLevel = 100401;
constexpr const char* kHint = "DesktopUILayer/Button_hint";
constexpr const char* kSuperHint = "DesktopUILayer/Button_super";
constexpr const char* kMask = "DesktopUILayer/SuperHintMask";

TEST(Hint, IsSoldAtItsPriceAndNotACoinBelow) {
    {
        Game game = Game::atLevel(kLevel, {.coins = 99});
        game.forgetEvents();
        game.tap(kHint);
        EXPECT_EQ(game.coins(), 99);
        EXPECT_THAT(game.cells(CellState::kHint), IsEmpty());
        EXPECT_THAT(game.takeLog(), IsEmpty());
    }
    Game game = Game::atLevel(kLevel, {.coins = 100});
    game.forgetEvents();
    game.tap(kHint);
    EXPECT_EQ(game.coins(), 0);
    EXPECT_EQ(game.node("Node_left_top/Text_coin_num").text, "0");
    EXPECT_THAT(game.cells(CellState::kHint), SizeIs(1));
    EXPECT_THAT(game.takeLog(),
                ElementsAre(LogLine("CostCoin", "100401,1,100"), MatchesRegex("Hint,.*,100401,[A-Z]")));
    EXPECT_THAT(game.takeBridgeCalls(), ElementsAre(BridgeCall{"trackCoinCost", {kLevel, 100}}));
    EXPECT_THAT(game.takeSounds(), Contains("hint1.mp3"));
}

TEST(Hint, ADoubleTapBuysOne) {
    Game game = Game::atLevel(kLevel, {.coins = 500});
    // The second tap after 0.3 seconds is ignored, and half a second after the first a tap buys
    // again: 500, 400, 300.
    EXPECT_EQ(game.tap(kHint).wait(0.3f).tap(kHint).coins(), 400);
    EXPECT_EQ(game.wait(0.2f).tap(kHint).coins(), 300);
}

TEST(Hint, IsCheaperUntilADiscountRunsOut) {
    Game game(Game::withFurthestLevel({.coins = 500}, kLevel));
    const Date today = Date::at(support::kTestNoon);
    // The day's number is followed by four digits for hours and minutes, so adding 2359 makes the
    // offer end at 23:59. The product needs 64 bits: any day number above 214748 would overflow
    // 32.
    const std::int64_t midnight = std::int64_t{today.number()} * 10000;
    // Replaced before the level is entered, so that the offer is in place when the price is first
    // shown.
    tableConstant().CONST_HINT_COIN_COST_DISCOUNT_INFOS = {
        {.discount = 0.5, .start = midnight, .finish = midnight + 2359}};
    game.resumeLevel().closeDialogs();
    EXPECT_EQ(game.node("Node_cost/Text_coin_num").text, "100 50");
    EXPECT_TRUE(game.isVisible("Node_cost/Sprite_line"));
    EXPECT_EQ(game.tap(kHint).coins(), 450);

    // The offer runs out while the level stays open, so the price has to be renewed without
    // entering it again.
    game.device().clock().set(support::kTestNoon + kSecondsPerDay);
    EXPECT_EQ(game.wait(1).node("Node_cost/Text_coin_num").text, "100");
    EXPECT_FALSE(game.isVisible("Button_hint/Text_time"));
    EXPECT_EQ(game.tap(kHint).coins(), 350);
}

TEST(Hint, ThatShowsTheLastCellClearsTheLevel) {
    Game game = Game::atLevel(100101, {.coins = 1000});
    const int cells = static_cast<int>(game.level()->cells.size());
    // Waits longer than the pause in which a second tap is ignored, so each tap counts. The loop
    // taps once more than there are cells, and that last tap must cost nothing.
    for (int tap = 0; tap <= cells; ++tap) game.wait(0.6f).tap(kHint);
    EXPECT_EQ(game.waitForDialog("WinDialog").coins(), 1000 - cells * 100);
}

TEST(SuperHint, IsSoldAtItsPriceForThePickedCell) {
    EXPECT_FALSE(Game::atLevel(kLevel, {.coins = 199}).tap(kSuperHint).isVisible(kMask));

    Game game = Game::atLevel(kLevel, {.coins = 200});
    EXPECT_TRUE(game.tap(kSuperHint).isVisible(kMask));
    // Tapping the button again puts the mask away without charging anything; coins are taken when
    // a cell is picked.
    EXPECT_FALSE(game.tap(kSuperHint).isVisible(kMask));
    EXPECT_EQ(game.coins(), 200);

    // The last cell is picked, so a help that simply opened the first one would be noticed.
    const CellPosition picked = game.level()->cells.back().position;
    game.forgetEvents();
    // The second cell is tapped after the mask has gone, so it must be neither opened nor charged.
    game.tap(kSuperHint).tapCell(picked).tapCell(game.level()->cells.front().position);
    EXPECT_THAT(game.cells(CellState::kHint), ElementsAre(picked));
    EXPECT_EQ(game.coins(), 0);
    EXPECT_FALSE(game.isVisible(kMask));
    EXPECT_THAT(game.takeLog(), ElementsAre(LogLine("CostCoin", "100401,1,200"), StartsWith("SuperHint,")));
    EXPECT_THAT(game.takeBridgeCalls(), ElementsAre(BridgeCall{"trackCoinCost", {kLevel, 200}}));
}

TEST(SuperHint, CutsAHoleOverEachHiddenCell) {
    Game game = Game::atLevel(kLevel, {.coins = 200, .model = {.safeTop = 60}});
    // Solving a word first leaves open and hidden cells side by side, so that holes over open
    // cells would be found.
    game.spell(game.level()->left.front()).wait(3).tap(kSuperHint);
    const auto cells = game.level()->cells;
    int holes = 0;
    for (const auto& cell : cells) {
        if (cell.state != CellState::kHide) continue;
        // Holes are numbered from 1 over the hidden cells only, in the order of the cells; open
        // ones are skipped without using up a number.
        const platform::Rect hole = game.node("Hole_cell[" + std::to_string(++holes) + "]").box;
        EXPECT_LT((hole.center() - cell.box.center()).length(), 1);
    }
    // There is no hole beyond the last hidden cell.
    EXPECT_FALSE(game.isVisible("Hole_cell[" + std::to_string(holes + 1) + "]"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

}  // namespace
}  // namespace glyphora
