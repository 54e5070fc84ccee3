/*
 * Checks the tutorial dialog in its two uses: a single page that comes up by itself when its level
 * is reached, and the whole book of eight pages opened on request. Only the first use moves the
 * stored curHowID pointer on.
 */
#include "screen/UIManager.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using support::Game;
using testing::IsEmpty;

bool showsPanel(const Game& game, int number) {
    const pilot::NodeInfo panel = game.node("HowToPlayDialog/Panel_" + std::to_string(number));
    // The visible flag alone does not tell which page is turned to, so the panel must also cover
    // the middle of the screen.
    return panel.visible && panel.box.contains(VisibleRect::center());
}

TEST(Tutorial, EachScheduledPageComesOnceAtItsLevel) {
    struct Case {
        int level, row, panel;
    };
    // Row and panel are separate numbers: at level 100407 the stored row 5 brings up panel 7.
    for (const Case& due : {Case{100101, 1, 1}, Case{100103, 2, 2}, Case{100403, 4, 3}, Case{100407, 5, 7}}) {
        SCOPED_TRACE(due.level);
        Game game = Game::atTitle(due.level, {.stored = {{"curHowID", std::to_string(due.row)}}});
        game.resumeLevel();
        EXPECT_TRUE(showsPanel(game, due.panel));
        EXPECT_FALSE(game.isVisible("HowToPlayDialog/Button_right2"));
        game.tap("HowToPlayDialog/Button_close1").wait(0.5f);
        EXPECT_THAT(game.dialogs(), IsEmpty());
        // After a restart the page must not return, which shows that its use was saved.
        EXPECT_FALSE(game.restart().resumeLevel().isOpen("HowToPlayDialog"));
    }
}

TEST(Tutorial, TurnsByArrowAndBySwipeAndEndsWithGotIt) {
    for (const Language language : kLanguages) {
        Game game = Game::atLevel(100102, {.language = language});
        const auto pointer = game.stored("curHowID" + std::string(saveFlagOf(language)));
        uiManager().showDialogByName(screens::HowToPlayDialog);
        game.wait(0.5f);
        EXPECT_FALSE(game.isVisible("HowToPlayDialog/Button_left"));
        // A swipe to the left turns to page 2, and the arrow then goes back to page 1.
        game.stroke({{500, 700}, {150, 700}}).wait(0.5f);
        EXPECT_TRUE(showsPanel(game, 2));
        game.tap("HowToPlayDialog/Button_left");
        // Seven turns lead from page 1 to 8; the close button must stay hidden on each page before
        // the last.
        for (int turn = 0; turn < 7; ++turn) {
            EXPECT_FALSE(game.isVisible("HowToPlayDialog/Button_close1"));
            game.tap("HowToPlayDialog/Button_right2").wait(0.5f);
        }
        EXPECT_TRUE(showsPanel(game, 8));
        EXPECT_TRUE(game.isVisible("HowToPlayDialog/Button_close1"));
        EXPECT_EQ(game.stored("curHowID" + std::string(saveFlagOf(language))), pointer);
        EXPECT_THAT(game.missing(), IsEmpty());
    }
}

}  // namespace
}  // namespace glyphora
