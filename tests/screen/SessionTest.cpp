/*
 * Checks how the game moves between sessions: the boot sequence, the frame-by-frame switch,
 * switches that interrupt each other, and the curtain. A switch is requested through the scene
 * manager and then advances as frames pass, so the tests step frames and compare the complete,
 * ordered list of layers. That list includes invisible layers, which exposes leftovers and
 * duplicates that the screen would not show.
 */
#include "screen/Curtain.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using kType::kSession;
using support::Game;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;

constexpr ChapterSectionIDs kFirstLevel{kType::kMode::kNormal, 1, 100101};

/// The invisible ones too.
Names listedLayers() {
    Names names;
    for (const auto& layer : uiManager().getLayers()) names.push_back(layer->getName());
    return names;
}

TEST(Boot, ShowsTheSplashForThreeSecondsAndThenTheTitleWithoutACurtain) {
    Game game;
    game.frame();
    EXPECT_THAT(listedLayers(), ElementsAre("LoadingLayer"));
    game.frame();
    EXPECT_THAT(listedLayers(), ElementsAre("LoadingLayer", "SplashLayer"));
    game.frame();
    EXPECT_THAT(listedLayers(), ElementsAre("SplashLayer"));

    // Together with the 0.2 s below, this brackets the end of the splash from both sides.
    game.wait(2.9f);
    EXPECT_EQ(game.session(), kSession::kSplash);
    EXPECT_EQ(game.stored("coin"), std::nullopt) << "the player is loaded when the splash ends, not before";

    game.wait(0.2f);
    EXPECT_EQ(game.session(), kSession::kMain);
    EXPECT_THAT(game.layers(), ElementsAre("MainLayer"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(SessionSwitch, RunsOneStepAFrameAndKeepsTheOldLayersToTheLast) {
    Game game = Game::atTitle();
    sceneManager().gotoSession(kSession::kGaming, kFirstLevel);
    // The request alone changes nothing; the first step waits for the next frame.
    EXPECT_THAT(listedLayers(), ElementsAre("MainLayer"));

    const Names waiting{"MainLayer", "LoadingLayer"};
    const Names curtain{"MainLayer", "LoadingLayer", "TranslateLayer"};
    const Names board{"MainLayer", "LoadingLayer", "TranslateLayer", "DesktopLayer"};
    const Names both{"MainLayer", "LoadingLayer", "TranslateLayer", "DesktopLayer", "DesktopUILayer"};
    const Names built{"TranslateLayer", "DesktopLayer", "DesktopUILayer"};
    int step = 0;
    // Twelve frames run steps 0 to 11, so the percentage starts at 0, stands at 500 / 11 = 45.5
    // when the curtain appears, and reaches 100 in the frame that drops the old layer and the
    // loading layer.
    for (const Names& expected :
         {waiting, waiting, waiting, waiting, waiting, curtain, board, both, both, both, both, built}) {
        game.frame();
        EXPECT_EQ(listedLayers(), expected) << "after step " << step;
        EXPECT_FLOAT_EQ(sceneManager().getLoadingPercent(), 100.f * step / 11);
        ++step;
    }
}

TEST(SessionSwitch, AskedForDuringAnotherStartsCleanly) {
    // A switch takes twelve frames, so counts from 0 to 12 interrupt it before its first step,
    // after each step and once it is complete.
    for (int frames = 0; frames <= 12; ++frames) {
        SCOPED_TRACE(frames);
        Game game = Game::atTitle();
        sceneManager().gotoSession(kSession::kGaming, kFirstLevel);
        for (int i = 0; i < frames; ++i) game.frame();
        game.gotoSession(kSession::kMain);
        sceneManager().gotoSession(kSession::kGaming, kFirstLevel);
        for (int i = 0; i < frames; ++i) game.frame();
        // Asks for the session that is already being entered; the layers must still end up there
        // once each.
        sceneManager().gotoSession(kSession::kGaming, kFirstLevel);
        game.waitForSession();
        EXPECT_THAT(listedLayers(), ElementsAre("DesktopLayer", "DesktopUILayer"));
        EXPECT_THAT(game.missing(), IsEmpty());
    }
}

TEST(Curtain, TakesEveryTouchAndLeadsOnAlthoughBackClosedItsCaller) {
    Game game = Game::atTitle();
    int cancels = 0;
    uiManager().showDialogByName(screens::AlertDialog, {.cancelCallBack = [&] { ++cancels; }});
    game.wait(1).takeSounds();
    gotoSessionBehindCurtain(kSession::kGaming, kFirstLevel);
    // The curtain swallows the tap on Cancel, and the back press closes the dialog without running
    // its cancel callback. The switch must still finish, so it may not depend on the dialog that
    // started it.
    game.tap("AlertDialog/Button_cancel").back().waitForSession();
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(game.session(), kSession::kGaming);
    EXPECT_THAT(game.takeSounds(), Contains("curtain_1.mp3").Times(2));
}

}  // namespace
}  // namespace glyphora
