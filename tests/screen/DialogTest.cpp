/*
 * Plays the game through support::Game to check stacked dialogs, the back key, the waiting
 * overlay, sprite sheets, notices and the on-screen log. A test drives its game by taps, back
 * presses and passing time, then reads back the dialog list, the nodes or the recorded sounds.
 * Dialogs take time to open and close, so the waits belong to what is tested: a check made before
 * a wait sees the half-finished state, and one made after it sees the settled state.
 */
#include "core/Log.h"
#include "engine/SpriteFrames.h"
#include "screen/NoticeManager.h"
#include "screen/UIManager.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using support::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(Dialogs, TheTopOneTakesEveryTouchAndIsListedUntilItHasShrunkAway) {
    Game game = Game::atTitle();
    std::vector<std::string> answers;
    uiManager().showDialogByName(screens::AlertDialog,
                                 {.cancelCallBack = [&] { answers.push_back("lower"); }});
    uiManager().showDialogByName(screens::AlertDialog,
                                 {.okCallBack = [&] { answers.push_back("upper"); }, .singleButton = true});
    game.wait(0.5f);

    // The upper dialog has no button at the left end of the lower one's Cancel.
    const Rect cancel = game.node("AlertDialog[1]/Button_cancel").box;
    const Vec2 onCancel{cancel.x + 20, cancel.center().y};
    game.tapAt(onCancel);
    EXPECT_THAT(answers, IsEmpty());

    // The second tap lands while the upper dialog is already closing and must not answer again,
    // which is why "upper" appears once in the final list. The dialog still counts as showing
    // after 0.3 s and no longer after 0.4 s.
    game.tap("AlertDialog[2]/Button_ok").tap("AlertDialog[2]/Button_ok").wait(0.3f);
    EXPECT_EQ(uiManager().getShowingDialogRef(), 2);
    game.wait(0.1f);
    EXPECT_EQ(uiManager().getShowingDialogRef(), 1);
    game.tapAt(onCancel);
    EXPECT_THAT(answers, ElementsAre("upper", "lower"));
}

TEST(Dialogs, ClosingAllUnlistsThemAtOnceButForTheOneKept) {
    Game game = Game::atTitle();
    uiManager().showDialogByName(screens::AlertDialog);
    uiManager().showDialogByName(screens::RateAppDialog);
    game.wait(0.5f);
    // The dialog named here closes too, but stays listed until it has gone. The other one leaves
    // the list at once although it is still on the screen.
    uiManager().removeAllDialogs(screens::RateAppDialog);
    EXPECT_THAT(game.dialogs(), ElementsAre("RateAppDialog"));
    EXPECT_TRUE(game.isVisible("AlertDialog"));
    game.wait(0.5f);
    EXPECT_THAT(game.dialogs(), IsEmpty());
    EXPECT_FALSE(game.isVisible("AlertDialog"));
}

TEST(BackKey, OffersTheExitRestsAndThenClosesTheOffer) {
    Game game;
    game.wait(1).back();
    EXPECT_THAT(game.dialogs(), IsEmpty()) << "the splash ignores it";

    // The first press opens the offer, the second comes 0.5 s later and is ignored, and the third,
    // a second after the first, closes it.
    game.toTitle().back().wait(0.5f).back().wait(0.5f);
    EXPECT_THAT(game.dialogs(), ElementsAre("AlertDialog")) << "the second press came too soon";
    // Empties the record, so that the check below sees just the sounds of the closing.
    game.takeSounds();
    game.back().wait(0.7f);
    EXPECT_THAT(game.dialogs(), IsEmpty());
    EXPECT_THAT(game.takeSounds(), Not(Contains("closewindow.mp3")));
    EXPECT_FALSE(game.hasEnded());

    game.back().wait(0.5f).tap("AlertDialog/Button_ok");
    EXPECT_TRUE(game.hasEnded());
}

TEST(BackKey, AFingerThatWasDownWhenItClosedTheDialogDoesNotClick) {
    Game game = Game::atTitle();
    // Waits a full second because a back press that follows too soon would leave the dialog open.
    game.back().wait(1);
    const Vec2 ok = game.node("AlertDialog/Button_ok").box.center();
    game.touch(platform::TouchPhase::kBegan, ok).back().touch(platform::TouchPhase::kEnded, ok);
    EXPECT_FALSE(game.hasEnded());
}

TEST(WaitingOverlay, StaysUntilEveryWaitHasEnded) {
    Game game = Game::atTitle();
    // Ending a wait that never began must not push the count below zero. The count then runs 0, 1,
    // 2, 1 and the overlay stays; from -1 it would reach 0 here, and the tap on OK would end the
    // game.
    uiManager().subWaitingLayerRef();
    uiManager().addWaitingLayerRef();
    uiManager().addWaitingLayerRef();
    uiManager().subWaitingLayerRef();
    game.back().wait(0.5f).tap("AlertDialog/Button_ok");
    EXPECT_FALSE(game.hasEnded());
    uiManager().subWaitingLayerRef();
    game.tap("AlertDialog/Button_ok");
    EXPECT_TRUE(game.hasEnded());
}

TEST(Sheets, StayLoadedUntilTheirLastUserLetsGo) {
    Game game;
    const auto isLoaded = [] { return engine::SpriteFrames::getInstance().isLoaded("Theme5Res1.plist"); };
    SheetSet first("Theme5Res");
    SheetSet second("Theme5Res");
    // Assigning an empty set drops this holder's claim, while the second still keeps the sheet
    // loaded.
    first = {};
    EXPECT_TRUE(isLoaded());
    second = {};
    EXPECT_FALSE(isLoaded());
}

TEST(Notices, GoByThemselves) {
    Game game = Game::atTitle();
    NoticeManager::getInstance().showStaticNotice("Hello");
    EXPECT_EQ(game.wait(1.1f).node("Notice/Text_notice").text, "Hello");
    EXPECT_FALSE(game.wait(0.2f).isVisible("Notice"));
}

TEST(ScreenLog, ShowsDiagnosticsOnlyInABuildThatOpensIt) {
    EXPECT_FALSE(Game().isVisible("ScreenLog"));
    Game game({.settings = {{"OPEN_SCREEN_LOG", "true"}}});
    cclog("a line");
    EXPECT_THAT(*game.node("ScreenLog").text, HasSubstr("\na line"));
}

}  // namespace
}  // namespace glyphora
