/*
 * Looks words up by tapping cells of the grid and reads the result from the panel's page. The
 * helpers pick a cell where two words cross, tap it and search the page's nodes for a text. A cell
 * answers only for words that have been found, so the main test spells one word and then the
 * crossing one, to get first a direct lookup and then a choice.
 */
#include "engine/Node.h"
#include "level/GamingManager.h"
#include "player/Library.h"
#include "support/Game.h"
#include "support/LoopbackServer.h"

namespace glyphora {
namespace {

using support::Game;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kUnlockingLevel = 100407;

struct Crossing {
    std::string first, second;
    CellPosition cell;
};

// Pairs the list's first word with the first later one that shares a cell with it. The first word
// itself is skipped, as it would match in its own cells. Throws if nothing crosses it.
Crossing firstCrossing(int sectionID) {
    const auto& words = findCrossword(kType::kMode::kNormal, sectionID)->position;
    for (const WordPosition& other : words) {
        for (const CellPosition cell : other.cells) {
            if (&other != &words[0] && std::count(words[0].cells.begin(), words[0].cells.end(), cell))
                return {words[0].word, other.word, cell};
        }
    }
    throw std::logic_error("no crossing");
}

Game& tapCell(Game& game, CellPosition position) {
    const auto level = game.level();
    for (const auto& cell : level->cells) {
        if (cell.position == position) game.tapAt(cell.box.center()).wait(1);
    }
    return game;
}

bool isPanelUp(const Game& game) {
    return game.node("DictionaryNode/Image_page").box.maxY() > 600;
}

// Searches the children before the node itself and ignores case. A node without text counts as
// empty, so an empty text would match the first such node.
bool pageShows(const std::string& text, const engine::Node& node = pilot::nodeAt("DictionaryNode/WebView")) {
    for (const auto& child : node.getChildren()) {
        if (pageShows(text, *child)) return true;
    }
    return strcasecmp(pilot::describe(node).text.value_or("").c_str(), text.c_str()) == 0;
}

TEST(Dictionary, LooksUpAFoundWordAndAsksWhichWhereTwoCross) {
    Game game = Game::atLevel(kUnlockingLevel);
    const Crossing crossing = firstCrossing(kUnlockingLevel);
    game.wait(4);
    EXPECT_FALSE(isPanelUp(tapCell(game, crossing.cell))) << "nothing is found yet";

    game.spell(crossing.first).wait(2);
    // Measured before the panel comes up, to compare with the button's height once the panel has
    // closed.
    const platform::Rect hintButton = game.node("DesktopUILayer/Button_hint").box;
    EXPECT_TRUE(isPanelUp(tapCell(game, crossing.cell)));
    EXPECT_TRUE(pageShows(crossing.first));
    game.back().wait(1);
    EXPECT_FALSE(isPanelUp(game));
    EXPECT_THAT(game.dialogs(), IsEmpty()) << "Back closes the panel and does nothing else";

    game.spell(crossing.second).wait(3).takeLog();
    for (int twice = 0; twice < 2; ++twice)
        tapCell(game, crossing.cell).tap("EitherLookupDialog/Button_02").wait(1);
    EXPECT_TRUE(pageShows(crossing.second));
    EXPECT_THAT(
        game.takeLog(),
        Contains(AllOf(StartsWith("SearchWord,"), EndsWith(",100407," + crossing.second + ","))).Times(2));

    game.tap("DictionaryNode/Button_close").wait(0.6f);
    EXPECT_FALSE(isPanelUp(game));
    EXPECT_NEAR(game.node("DesktopUILayer/Button_hint").box.center().y, hintButton.center().y, 1);
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Dictionary, StaysShutBeforeItsLevel) {
    Game game = Game::atLevel(kUnlockingLevel - 1);
    const Crossing crossing = firstCrossing(kUnlockingLevel - 1);
    game.spell(crossing.first).wait(2);
    EXPECT_FALSE(isPanelUp(tapCell(game, crossing.cell)));
}

TEST(Dictionary, EncodesTheWordAndSaysSoWhenThePageFails) {
    support::LoopbackServer server;
    Game game = Game::atLevel(kUnlockingLevel, {.settings = {{"dictionaryUrl", server.url("")}}});
    gamingManager()._pDesktopLayer->getDicNode()->lookUpWord("A?B#É");
    game.wait(1);
    // Left unencoded, the "?" would start a query and the "#" a fragment, and the path would end
    // after "A".
    EXPECT_EQ(server.requests("/browse/A?B#É").size(), 1u);
    EXPECT_TRUE(pageShows("The dictionary cannot be reached right now."));
}

}  // namespace
}  // namespace glyphora
