/*
 * Strokes over the letter wheel with simulated touches and checks the words left, the sounds and
 * the word bar. A stroke plays a link sound for a tile it takes in and is judged when it ends; a
 * cancelled one is not. The waits between steps matter: tiles still busy with a wrong word refuse
 * a shuffle, and tiles in a shuffle take no word.
 */
#include <fmt/core.h>

#include <set>

#include "engine/Node.h"
#include "level/GamingManager.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using platform::TouchPhase;
using platform::Vec2;
using support::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBar = "PreviewNode/Image_preview_default";

Board& board() {
    return *gamingManager()._pDesktopLayer;
}

Vec2 tileAt(const Game& game, std::size_t number) {
    return game.node(fmt::format("DesktopLayer/LetterNode[{}]", number)).box.center();
}

TEST(Stroke, StepsBackOnlyOntoTheTileBeforeItsHead) {
    Game game = Game::atLevel(100201);
    const std::vector<Vec2> next = game.tilesOf("NEXT");
    const Vec2 n = next[0], e = next[1], x = next[2], t = next[3];

    // Going back from X to E drops the X, so this spells NET.
    game.stroke({n, e, x, e, t});
    EXPECT_THAT(game.level()->left, ElementsAre("NEXT", "TEN"));
    // N is not the tile before the head here, so touching it changes nothing, and the stroke goes
    // on to NEXT.
    game.stroke({n, e, x, n, t});
    EXPECT_THAT(game.level()->left, ElementsAre("TEN"));
}

TEST(Stroke, FromAnyTileToAnyOtherTakesNoThird) {
    const host::DeviceModel phones[] = {{}, {.frame = {630, 1366}, .safeTop = 60}};
    for (const host::DeviceModel& phone : phones) {
        std::set<std::size_t> wheelSizes;
        for (const int level : {100101, 100201, 100407, 107004, 120309}) {
            Game game = Game::atLevel(level, {.model = phone});
            const std::size_t count = game.level()->letters.size();
            wheelSizes.insert(count);
            // The largest tilt gives the largest hit rectangles.
            for (std::size_t tile = 1; tile <= count; ++tile) {
                pilot::nodeAt(fmt::format("LetterNode[{}]/Sprite_bg", tile)).setRotation(10);
            }
            for (std::size_t from = 1; from <= count; ++from) {
                for (std::size_t to = from + 1; to <= count; ++to) {
                    const Vec2 start = tileAt(game, from), way = tileAt(game, to) - start;
                    game.takeSounds();
                    game.touch(TouchPhase::kBegan, start);
                    // Eighty small steps walk the straight line, so that a tile in between would
                    // be touched and not jumped over; the last step lands on the target.
                    for (float step = 1; step <= 80; ++step)
                        game.touch(TouchPhase::kMoved, start + way * (step / 80));
                    // One link sound belongs to the start and one to the goal; a third would mean
                    // that another tile was caught.
                    EXPECT_THAT(game.takeSounds(), ElementsAre("link.mp3", "link.mp3"))
                        << level << ": " << from << " to " << to;
                    game.touch(TouchPhase::kCancelled, {});
                }
            }
        }
        // Guards the choice of levels: together they must bring wheels of 3 to 7 letters.
        EXPECT_THAT(wheelSizes, ElementsAre(3, 4, 5, 6, 7));
    }
}

TEST(Stroke, ThatWasCancelledIsNotJudgedAndDoesNotLockTheWheel) {
    Game game = Game::atLevel(100101);
    const std::vector<Vec2> how = game.tilesOf("HOW");
    game.touch(TouchPhase::kBegan, how[0])
        .touch(TouchPhase::kMoved, how[1])
        .touch(TouchPhase::kMoved, how[2]);
    game.touch(TouchPhase::kCancelled, how[2]);
    EXPECT_TRUE(game.isVisible(kBar));

    game.spell("WHO");
    // HOW is still left although its three tiles were traced, and WHO was accepted, so the
    // cancelled stroke neither counted nor blocked the next.
    EXPECT_THAT(game.level()->left, ElementsAre("HOW"));
}

TEST(Stroke, ShowsEachVerdictInThePreview) {
    struct Case {
        std::string word, background, sound;
        bool notice;
    };
    // The order counts: the second NET is "exist" because the first was found. EX fails with a
    // notice and without the error sound, and the single N gets no verdict.
    const Case cases[] = {
        {"N", "", "link.mp3", false},       {"NET", "correct", "correct.mp3", false},
        {"NET", "exist", "link.mp3", true}, {"TNE", "error", "error.mp3", false},
        {"EX", "error", "link.mp3", true},
    };
    Game game = Game::atLevel(100201);
    for (const auto& [word, background, sound, notice] : cases) {
        SCOPED_TRACE(word);
        game.spell(word);
        EXPECT_EQ(game.isVisible(kBar), !background.empty());
        for (const std::string look : {"correct", "extra", "error", "exist"}) {
            EXPECT_EQ(game.isVisible("PreviewNode/Image_preview_" + look), look == background);
        }
        EXPECT_EQ(game.takeSounds().back(), sound);
        EXPECT_EQ(game.isVisible("Notice"), notice);
        EXPECT_FALSE(game.wait(0.2f).isVisible(kBar));
        // Lets the notice go before the next case, which may expect none: TNE follows the repeated
        // NET.
        game.wait(5);
    }
}

TEST(Shuffle, WaitsForBusyTilesAndKeepsEveryPlace) {
    Game game = Game::atLevel(100201);
    const std::vector<Vec2> before = game.tilesOf("NEXT");
    game.spell("TNE");
    EXPECT_FALSE(board().randomLetterNodes());

    game.wait(0.6f);
    ASSERT_TRUE(board().randomLetterNodes());
    game.spell("NET");
    EXPECT_THAT(game.cells(CellState::kShow), IsEmpty());

    game.wait(0.85f);
    EXPECT_THAT(game.tilesOf("NEXT"), testing::UnorderedElementsAreArray(before));
    EXPECT_THAT(game.spell("NET").level()->left, ElementsAre("NEXT", "TEN"));
}

TEST(HandGuide, TracesAnAnswerWithoutFindingItAndYieldsToAFinger) {
    Game game = Game::atLevel(100407);
    game.takeSounds();
    board().showGuide();
    game.wait(2);
    EXPECT_TRUE(game.isVisible("DesktopLayer/Sprite_hand"));
    // Four link sounds mean that the hand traced a four-letter answer, such as VERY, yet no cell
    // opens.
    EXPECT_THAT(game.takeSounds(), Contains("link.mp3").Times(4));
    game.wait(0.5f);
    EXPECT_FALSE(game.isVisible("DesktopLayer/Sprite_hand"));
    EXPECT_FALSE(game.isVisible(kBar));
    EXPECT_THAT(game.cells(CellState::kShow), IsEmpty());

    board().showGuide();
    // The finger comes while the hand is still under way, and EYE is counted as usual.
    game.wait(1).spell("EYE");
    EXPECT_THAT(game.level()->left, ElementsAre("EVER", "EVERY", "VERY"));
}

}  // namespace
}  // namespace glyphora
