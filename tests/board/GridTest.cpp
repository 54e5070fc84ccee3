/*
 * Plays levels by spelling words and taking hints, and checks the grid's cells against the saved
 * progress. Words and hinted letters are saved as they come, survive a restart and are dropped
 * when the level ends; a replay of an earlier level leaves them alone. The later tests time the
 * end of a level, which follows the last word only after a delay, and try leaving around that
 * delay.
 */
#include <algorithm>

#include "engine/Node.h"
#include "level/GamingManager.h"
#include "player/SaveManager.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using kType::kMoment;
using support::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

AnswerGrid& grid() {
    return *gamingManager().getAnswerNode();
}

void waitForEnd(Game& game) {
    game.waitUntil([&] { return game.level()->moment == kMoment::kEnd; });
}

TEST(Grid, FindsAWordThatACrossingWordCompletes) {
    Game game = Game::atLevel(100104, {.stored = {{"_tCurAnswersWordsLetterStates", R"({"1_0"})"}}});
    ASSERT_THAT(game.cells(CellState::kHint), SizeIs(1));
    // OWN supplies one letter of ON and the hint the other, so a single spelled word finds two: ON
    // is listed first, and both counters stand at 2.
    game.spell("OWN");
    EXPECT_THAT(saveManager()._tCurAnswersWords, ElementsAre("ON", "OWN"));
    EXPECT_EQ(game.stored("curSectionComboCorrectNum"), "2");
    EXPECT_EQ(game.stored("wordsTryNum"), "2");
    EXPECT_THAT(game.cells(CellState::kHint), IsEmpty());
}

TEST(Grid, KeepsWordsHintsAndComboOverARestart) {
    Game game = Game::atLevel(100407);
    game.spell("VERY");
    grid().hintNextLetter();
    const auto shown = game.cells(CellState::kShow), hinted = game.cells(CellState::kHint);
    ASSERT_THAT(hinted, SizeIs(1));

    game.restart().resumeLevel().closeDialogs();
    EXPECT_EQ(game.cells(CellState::kShow), shown);
    EXPECT_EQ(game.cells(CellState::kHint), hinted);
    // VERY began the combo before the restart; EYE can only make it 2 if that 1 was kept.
    EXPECT_EQ(game.spell("EYE").stored("curSectionComboCorrectNum"), "2");
}

TEST(Grid, OfAReplayLeavesTheFurthestLevelAlone) {
    Game game = Game::atLevel(100407);
    game.spell("VERY");
    grid().hintNextLetter();
    // Takes the progress both from memory and from storage, since a replay could disturb either.
    // It is compared once in mid-replay and again after the replay's end.
    const auto snapshot = [&] {
        return std::tuple(saveManager()._tCurAnswersWords, saveManager()._tCurAnswersWordsLetterStates,
                          game.stored("_tCurAnswersWords"), game.stored("_tCurAnswersWordsLetterStates"),
                          game.stored("curSectionComboCorrectNum"), game.stored("sectionID"), game.coins());
    };
    const auto before = snapshot();

    game.gotoSession(kType::kSession::kGaming, {.chapterID = 2, .sectionID = 100201}).closeDialogs();
    EXPECT_THAT(game.cells(CellState::kHint), IsEmpty());
    grid().hintNextLetter();
    game.spell("NET");
    EXPECT_EQ(snapshot(), before);
    game.spellAnswers();
    waitForEnd(game);
    EXPECT_EQ(snapshot(), before);
}

TEST(Grid, CollectsAnExtraWordOnceAndForGood) {
    Game game = Game::atLevel(100501);
    game.spell("ACE");
    EXPECT_TRUE(game.isVisible("PreviewNode/Image_preview_extra"));
    EXPECT_THAT(game.takeLog(), Contains(testing::AllOf(HasSubstr("ExtraWord,"), HasSubstr("100501,ACE"))));
    EXPECT_TRUE(game.spell("ACE").isVisible("PreviewNode/Image_preview_exist"));

    game.wait(3).restart().resumeLevel().closeDialogs();
    // The word is still known as collected after the restart, and the count stays at 1 after three
    // spellings.
    EXPECT_TRUE(game.spell("ACE").isVisible("PreviewNode/Image_preview_exist"));
    EXPECT_EQ(game.wait(3).stored("curExtraWordsCollectNum"), "1");
}

TEST(Grid, GivesThreeLettersEvenWhenFewerAreHidden) {
    // With two cells left the third letter falls on the first of them, whichever the first pick was.
    int picksOfTheSecondCellFirst = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Game game = Game::atLevel(100101, {.seed = seed});
        game.spell("HOW");
        const std::vector<CellPosition> hidden = game.cells(CellState::kHide);
        ASSERT_THAT(hidden, SizeIs(2));
        // Hint places are points on the screen, so the cell is looked up for its box to compare
        // with them.
        const platform::Rect firstHidden =
            std::ranges::find(game.level()->cells, hidden.front(), &pilot::LevelInfo::Cell::position)->box;

        const std::vector<platform::Vec2> places = grid().getHintLetterPosition(3);
        ASSERT_THAT(places, SizeIs(3));
        EXPECT_NE(places[0], places[1]);
        EXPECT_TRUE(firstHidden.contains(places[2]));
        // Counts the seeds whose first pick was the second cell. If the first pick were the first
        // cell for each seed, a third letter that merely repeated that pick would pass as well.
        picksOfTheSecondCellFirst += places[0] != places[2];
        EXPECT_THAT(saveManager()._tCurAnswersWordsLetterStates, testing::UnorderedElementsAre("0_1", "1_1"));

        // The letters have completed the last word.
        EXPECT_THAT(saveManager()._tCurAnswersWords, ElementsAre("HOW", "WHO"));
        EXPECT_THAT(grid().getHintLetterPosition(1), IsEmpty());
        EXPECT_EQ(grid().hintNextLetter(), std::nullopt);
        EXPECT_FALSE(grid().getHideWordPosition());
        waitForEnd(game);
    }
    EXPECT_GT(picksOfTheSecondCellFirst, 0) << "no seed told the first hidden cell from a repeat";
}

TEST(Grid, NudgesTheLastWordEverySixSeconds) {
    Game game = Game::atLevel(100101);
    const auto isSwollen = [] { return pilot::nodeAt("AnswerNode/AnswerCell[1]").getScale() > 1; };
    game.spell("HOW");
    // waitUntil throws when its time runs out, so the expected exception means that the cell did
    // not swell for six seconds. The next swelling comes more than 4.9 and at most about 6.9
    // seconds after the first: 0.5 + 4.4, then up to 2.
    EXPECT_THROW(game.waitUntil(isSwollen, 6), pilot::PilotError);
    game.waitUntil(isSwollen, 2).wait(0.5f);
    EXPECT_THROW(game.waitUntil(isSwollen, 4.4f), pilot::PilotError);
    game.waitUntil(isSwollen, 2);
}

TEST(LevelEnd, WaitsForTheRevealAndTheTilesAndThenUnlocksTheNextLevel) {
    Game game = Game::atLevel(100101);
    game.spell("HOW").wait(2).spell("OWH").wait(1).spell("WHO").wait(2.2f);
    // The end comes between 2.2 and 2.4 seconds after WHO, and the next level is unlocked only
    // then, not when the last word is spelled.
    EXPECT_EQ(game.level()->moment, kMoment::kGame);
    EXPECT_EQ(game.stored("sectionID"), "100101");

    game.wait(0.2f);
    EXPECT_EQ(game.level()->moment, kMoment::kEnd);
    EXPECT_EQ(game.stored("sectionID"), "100102");
    EXPECT_EQ(game.stored("_tCurAnswersWords"), std::nullopt);
    EXPECT_THAT(game.wait(5).takeBridgeCalls(),
                Contains(pilot::BridgeCall{"levelFinish", {"100101"}}).Times(1));
}

TEST(LevelEnd, OfTheLastLevelLeadsIntoHiddenLevelsThatKeepTheirProgress) {
    Game game = Game::atLevel(120415);
    game.spellAnswers();
    waitForEnd(game);
    EXPECT_EQ(game.stored("hiddenMode"), "true");

    game.restart().resumeLevel().closeDialogs();
    EXPECT_EQ(std::to_string(game.level()->id), game.stored("hiddenSectionID"));
    EXPECT_THAT(game.cells(CellState::kShow), IsEmpty());
    // One answer is spelled in the hidden level, so the list that has to return after the restart
    // is shorter than a fresh one.
    const auto left = game.spell(game.level()->left.front()).level()->left;
    game.restart().resumeLevel().closeDialogs();
    EXPECT_EQ(game.level()->left, left);

    const int coins = game.coins();
    game.spellAnswers();
    waitForEnd(game);
    EXPECT_EQ(game.coins(), coins + 10);
}

TEST(LevelEnd, NeverFallsOnTheLevelThatIsEnteredMeanwhile) {
    // Leaves the finished level at 29 moments, 0 to 196 frames after the answers are spelled, so
    // that a pending end is met at different stages.
    for (int frames = 0; frames < 200; frames += 7) {
        Game game = Game::atLevel(100102);
        game.spellAnswers().wait(static_cast<float>(frames) * Game::kFrame);
        game.gotoSession(kType::kSession::kGaming, {.chapterID = 1, .sectionID = 100101}).wait(4);
        EXPECT_EQ(game.level()->moment, kMoment::kGame) << frames;
        EXPECT_FALSE(game.isOpen("WinDialog")) << frames;
    }
}

}  // namespace
}  // namespace glyphora
