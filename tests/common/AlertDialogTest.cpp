/*
 * Checks the shared alert dialog: its translated texts and, when it offers a reward, that the
 * callback runs once and only after a video watched to its end. The scripted device decides
 * whether a video is ready and how it ends, and a counter captured by reference records the
 * grants.
 */
#include "screen/UIManager.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using support::Game;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

TEST(Alert, SpeaksThePlayersLanguage) {
    Game game = Game::atTitle(100101, {.language = Language::FR});
    game.back();
    EXPECT_EQ(game.node("AlertDialog/Text_title").text, "Remarque");
    EXPECT_EQ(game.node("AlertDialog/Button_cancel").text, "Annuler");
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Alert, GrantsItsRewardOnceAndOnlyForAVideoWatchedToTheEnd) {
    Game game = Game::atLevel(100102);
    int granted = 0;
    // While no video is ready, the tap shows the juhua node and grants nothing.
    game.script().videoReady = false;
    uiManager().showDialogByName(screens::AlertDialog, {.okCallBack = [&] { ++granted; }, .reward = true});
    game.wait(2).tap("AlertDialog/Button_ok");
    EXPECT_TRUE(game.isVisible("AlertDialog/juhua"));

    game.script().videoReady = true;
    game.script().videoResult = cst::VideoResult::kBrokenOff;
    game.frame().tap("AlertDialog/Button_ok").wait(1.5f);
    // The button is still locked 1.5 seconds after the tap and needs the further second below
    // before it can be used again.
    EXPECT_FALSE(game.node("AlertDialog/Button_ok").enabled);
    EXPECT_EQ(granted, 0);

    game.script().videoResult = cst::VideoResult::kWatched;
    game.wait(1).takeLog();
    // Two taps must start one video, log one entry and grant one reward.
    game.tap("AlertDialog/Button_ok").tap("AlertDialog/Button_ok").wait(3);
    EXPECT_EQ(granted, 1);
    EXPECT_THAT(game.takeLog(), ElementsAre(AllOf(StartsWith("AdVideo,"), EndsWith(",100102,5,2"))));
    EXPECT_THAT(game.dialogs(), IsEmpty());
}

TEST(Alert, CancelledDuringTheVideoGrantsNothing) {
    Game game = Game::atLevel(100102);
    int granted = 0;
    uiManager().showDialogByName(screens::AlertDialog, {.okCallBack = [&] { ++granted; }, .reward = true});
    // Cancel comes 0.8 seconds after the tap, before the video has paid out; the last wait would
    // let a late grant show.
    game.wait(1).tap("AlertDialog/Button_ok").wait(0.8f).tap("AlertDialog/Button_cancel").wait(2);
    EXPECT_EQ(granted, 0);
}

}  // namespace
}  // namespace glyphora
