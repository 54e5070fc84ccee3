/*
 * Drives the level selection dialog, which is reached through the settings, and reads its state
 * from the nodes that are visible. Small helpers turn a chapter into a progress text and the
 * unfolded levels into a string of letters, so that a whole list can be compared at once. The
 * tests then cover folding, dragging and closing, and what a choice of level or language does to
 * the progress kept.
 */
#include <fmt/core.h>

#include "support/Game.h"

namespace glyphora {
namespace {

using support::Game;
using testing::ElementsAre;
using testing::IsEmpty;

std::string chapter(int id) {
    return fmt::format("SelectDialogChapterItemNode[{}]", id);
}

/// A level of the unfolded chapter.
std::string level(int index) {
    return fmt::format("SelectDialogSectionItemNode[{}]", index);
}

/// A chapter's own faces, without those of its levels.
std::string faceOf(int id) {
    return chapter(id) + "/SelectDialogChapterItemNodeView/Button_bg_unlock";
}

void openLevelSelect(Game& game) {
    game.openSettings().tap("SettingDialog2/Button_chapter").wait(1);
}

std::string progressOf(const Game& game, int id) {
    // The unlocked face is looked for first, so "locked" means no more than that this face is not
    // visible. To show that a chapter is absent from the list, a test has to ask for the chapter's
    // own node.
    if (!game.isVisible(faceOf(id))) return "locked";
    if (game.isVisible(faceOf(id) + "/Sprite_clear")) return "cleared";
    return *game.node(faceOf(id) + "/Text_progress_count").text;
}

/// One letter for each unfolded level: retry, play or locked.
std::string unfoldedLevels(const Game& game) {
    std::string states;
    // Levels count from 1 and the loop ends at the first one that is not visible, so the result is
    // empty when no chapter is unfolded.
    for (int index = 1; game.isVisible(level(index)); ++index) {
        states += game.isVisible(level(index) + "/Button_retry")  ? 'r'
                  : game.isVisible(level(index) + "/Button_play") ? 'p'
                                                                  : 'l';
    }
    return states;
}

TEST(LevelSelect, ShowsTheProgressAndScrollsToTheLevelToPlay) {
    const struct {
        // A level id is 100000 + 100 * chapter + level. 100304 is level 4 of chapter 3: three
        // levels are cleared, which gives "3/5" and "rrrpl", and chapter 2 before it is cleared.
        int furthest;
        std::vector<std::pair<int, std::string>> chapters;
        std::string levels;
    } cases[] = {
        {100101, {{1, "0/5"}, {2, "locked"}}, "pllll"},
        {100201, {{1, "cleared"}, {2, "0/5"}, {3, "locked"}}, "pllll"},
        {100304, {{2, "cleared"}, {3, "3/5"}, {204, "locked"}}, "rrrpl"},
        {100615, {{6, "14/15"}}, "rrrrrrrrrrrrrrp"},
        {120401, {{203, "cleared"}, {204, "0/15"}}, "pllllllllllllll"},
    };
    for (const auto& [furthest, chapters, levels] : cases) {
        SCOPED_TRACE(furthest);
        Game game = Game::atLevel(furthest);
        openLevelSelect(game);
        for (const auto& [id, progress] : chapters) EXPECT_EQ(progressOf(game, id), progress) << id;
        EXPECT_EQ(unfoldedLevels(game), levels);

        const auto window = game.node("SelectDialog/ScrollView_items").box;
        const auto play = game.node("SelectDialog/Button_play").box;
        // The play button must lie wholly inside the scroll window, which for the later chapters
        // takes a list that has scrolled by itself.
        EXPECT_TRUE(play.y >= window.y && play.maxY() <= window.maxY());
        EXPECT_THAT(game.missing(), IsEmpty());
    }
}

TEST(LevelSelect, UnfoldsOneChapterAtATimeAndADragOnlyScrolls) {
    Game game = Game::atLevel(100202);
    openLevelSelect(game);
    // The drag starts on the button of a cleared level, where a stroke mistaken for a tap would
    // choose that level. Earlier sounds are dropped first, so that only those of the stroke are
    // compared.
    const auto from = game.node(level(1) + "/Button_bg_unlock").box.center();
    game.takeSounds();
    game.stroke({from, {from.x, from.y - 300}}).wait(2);
    EXPECT_THAT(game.takeSounds(), ElementsAre("button1.mp3"));
    EXPECT_EQ(unfoldedLevels(game), "rplll");

    // Chapter 1 unfolds in place of chapter 2, and its five levels are all cleared. A second tap
    // folds it again, and chapter 3, which lies beyond level 100202, does not unfold.
    game.tap(faceOf(1)).wait(1);
    EXPECT_EQ(unfoldedLevels(game), "rrrrr");
    game.tap(faceOf(1)).wait(1).tap(faceOf(3));
    EXPECT_EQ(unfoldedLevels(game), "");

    game.back();
    EXPECT_FALSE(game.isVisible("SelectDialog/ScrollView_items")) << "the list goes at once";
    EXPECT_TRUE(game.node("SelectDialog").visible) << "and its dimming fades out";
    game.wait(0.5f);
    EXPECT_FALSE(game.node("SelectDialog").visible);
    EXPECT_THAT(game.dialogs(), ElementsAre("SettingDialog2"));
    // The first step back left the settings open underneath, so it takes a second one to have no
    // dialog at all.
    game.wait(0.5f).back().wait(1);
    EXPECT_THAT(game.dialogs(), IsEmpty());
}

TEST(LevelSelect, AReplayLeavesTheFurthestLevelsWordsAndHintsAsTheyWere) {
    Game game = Game::atLevel(100304, {.coins = 500});
    game.spell(game.level()->left.front()).wait(3).tap("DesktopUILayer/Button_hint").wait(3);
    const auto left = game.level()->left;
    const auto hinted = game.cells(CellState::kHint);
    // Without a hint on the board, the comparison at the end would hold for two empty lists and
    // prove nothing.
    ASSERT_EQ(hinted.size(), 1u);

    openLevelSelect(game);
    // Level 5 lies beyond the furthest level, so the tap on it does nothing and the dialog stays
    // for the retry of level 2.
    game.tap(level(5)).tap(level(2) + "/Button_retry").waitForSession();
    EXPECT_THAT(game.dialogs(), IsEmpty());
    EXPECT_EQ(game.level()->id, 100302);
    EXPECT_THAT(game.cells(CellState::kShow), IsEmpty());
    // The replay finds a word and takes a hint of its own, so any state shared with level 100304
    // would show up in the comparisons below.
    game.spell(game.level()->left.front()).wait(3).tap("DesktopUILayer/Button_hint").wait(3);

    openLevelSelect(game);
    game.tap("SelectDialog/Button_play").waitForSession();
    EXPECT_EQ(game.level()->id, 100304);
    EXPECT_EQ(game.level()->left, left);
    EXPECT_EQ(game.cells(CellState::kHint), hinted);
}

TEST(LevelSelect, ChoosingALevelEndsHiddenMode) {
    Game game = Game::atLevel(120415, {.stored = {{"passAllChapterSections", "yes"}}});
    openLevelSelect(game);
    // Being at level 15 alone would read "14/15" with a last level still to play. The stored flag
    // is what turns the chapter into a cleared one.
    EXPECT_EQ(progressOf(game, 204), "cleared");
    EXPECT_EQ(unfoldedLevels(game), std::string(15, 'r'));
    game.tap(level(14)).waitForSession();
    EXPECT_EQ(game.level()->id, 120414);
    EXPECT_EQ(game.stored("hiddenMode"), "false");
}

TEST(LevelSelect, FollowsALanguageSwitch) {
    Game game = Game::atLevel(120401);
    openLevelSelect(game);
    game.tap("SelectDialog/Button_close").tap("Button_Language").wait(1).tap("LanguageDialog/FR");
    game.waitForSession().closeDialogs();
    openLevelSelect(game);
    EXPECT_EQ(game.node("SelectDialog/guanka_bg_02/Text_title").text, "Niveaux");
    // Progress belongs to a language: English stood at chapter 204, while French starts at the
    // first level and does not list that chapter.
    EXPECT_EQ(progressOf(game, 1), "0/5");
    EXPECT_EQ(progressOf(game, 2), "locked");
    EXPECT_FALSE(game.isVisible(chapter(204)));
}

}  // namespace
}  // namespace glyphora
