/*
 * Moves a running game from session to session and checks what carries over: music, dialogs, the
 * curtain, the daily bonus and the Back key. Each test starts its own game, steers it through
 * gotoSession or the scene manager, lets time pass and then looks at recorded sounds, bridge
 * calls, dialogs or stored values. The take calls empty their record, so an assertion covers just
 * what happened since the one before.
 */
#include "core/Date.h"
#include "screen/Curtain.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"
#include "support/Events.h"
#include "support/Game.h"

namespace glyphora {
namespace {

using kType::kSession;
using support::CallOf;
using support::Game;
using namespace testing;

constexpr const char* kMusic = "gaming_theme1_1.mp3";

std::string curtainAnimation() {
    const auto& curtain = dynamic_cast<engine::View&>(pilot::nodeAt("TranslateLayer/TranslateLayerView"));
    return curtain.getCurrentAnimation();
}

TEST(Sessions, KeepTheMusicPlayingAndTellTheDeviceWhereThePlayerIs) {
    Game game = Game::atTitle(100402);
    EXPECT_THAT(game.takeSounds(), Contains(kMusic).Times(1));
    EXPECT_THAT(game.takeBridgeCalls(), Contains(CallOf("setAdInterActived")).Times(1));

    game.gotoSession(kSession::kGaming, {.chapterID = 1, .sectionID = 100102}).waitForSession();
    EXPECT_THAT(game.takeBridgeCalls(),
                Contains(Property(&pilot::BridgeCall::text, "trackSection(100102)")).Times(1));
    game.gotoSession(kSession::kCalendar).gotoSession(kSession::kMain);
    // The music was recorded once at the title, so its absence here means that three changes of
    // session did not start it again, while the device still plays it.
    EXPECT_THAT(game.takeSounds(), AllOf(Contains("levelstart.mp3").Times(1), Not(Contains(kMusic))));
    EXPECT_EQ(game.device().audio().music(), kMusic);
}

TEST(Sessions, OnlyALevelClosesTheDialogsThatWereOpen) {
    Game game = Game::atTitle(100402);
    uiManager().showDialogByName(screens::AlertDialog);
    EXPECT_TRUE(game.gotoSession(kSession::kCalendar).gotoSession(kSession::kMain).isOpen("AlertDialog"));
    game.gotoSession(kSession::kGaming, {.chapterID = 4, .sectionID = 100402}).wait(1);
    EXPECT_FALSE(game.isVisible("AlertDialog"));
}

TEST(Sessions, TheCurtainOpensInTheWayThatItClosed) {
    Game game = Game::atTitle();
    std::set<std::string> ways;
    for (int round = 0; round < 20; ++round) {
        gotoSessionBehindCurtain(kSession::kMain);
        // A curtain that closes with "out2" leaves "2" here, and has to open with "in2".
        const std::string way = curtainAnimation().substr(std::string_view("out").size());
        game.waitUntil([] { return !curtainAnimation().starts_with("out"); });
        EXPECT_EQ(curtainAnimation(), "in" + way);
        ways.insert(way);
        game.waitForSession();
    }
    // Twenty rounds leave room for the three ways to turn up; the set keeps one of each, in order.
    EXPECT_THAT(ways, ElementsAre("1", "2", "3"));
}

TEST(Sessions, ALevelActivatesTheDailyBonusOfAPlayerWhoIsPastItsLevel) {
    EXPECT_EQ(Game::atLevel(100203).stored("dailyBonusDate"), std::nullopt);

    Game game = Game::atTitle(100204);
    EXPECT_FALSE(game.isOpen("DailyBonusDialog"));
    // Entering level 100204 stores "0", which makes the bonus due at the next title; the title
    // alone had not offered it.
    EXPECT_EQ(game.restart().resumeLevel().stored("dailyBonusDate"), "0");
    EXPECT_TRUE(game.gotoSession(kSession::kMain).isOpen("DailyBonusDialog"));
}

TEST(Sessions, TheTitleOffersTheDailyBonusByTheServersDayOnceThatIsKnown) {
    Game game = Game::atTitle(100401, {.stored = {{"dailyBonusDate", "20260310"}}});
    // The two clocks disagree on purpose: first the device is a day ahead and no bonus is offered,
    // then the server is a day ahead and one is.
    sceneManager()._nServerTime = support::kTestNoon;
    game.device().clock().set(support::kTestNoon + kSecondsPerDay);
    EXPECT_FALSE(game.gotoSession(kSession::kMain).isOpen("DailyBonusDialog"));

    sceneManager()._nServerTime += kSecondsPerDay;
    game.device().clock().set(support::kTestNoon);
    EXPECT_TRUE(game.gotoSession(kSession::kMain).isOpen("DailyBonusDialog"));
}

TEST(BackKeyInALevel, OffersTheExitOnlyWhileThereAreWordsToFind) {
    Game game = Game::atLevel(100102);
    EXPECT_THAT(game.back().wait(1).dialogs(), ElementsAre("AlertDialog"));
    EXPECT_THAT(game.back().wait(1).dialogs(), IsEmpty());

    game.spellAnswers();
    while (!game.isOpen("WinDialog")) ASSERT_THAT(game.back().dialogs(), Not(Contains("AlertDialog")));
    EXPECT_THAT(game.wait(1).back().wait(1).dialogs(), ElementsAre("WinDialog"));

    uiManager().showDialogByName(screens::AlertDialog);
    EXPECT_TRUE(game.wait(1).back().wait(1).isOpen("AlertDialog"))
        << "after the end, only its buttons lead on";
}

TEST(BackKeyInALevel, DoesNoHarmInAnyFrameOfTheLevelsBuilding) {
    const ChapterSectionIDs level{.chapterID = 1, .sectionID = 100102};
    Game game = Game::atLevel(level.sectionID);
    for (int frames = 0; frames <= 12; ++frames) {
        SCOPED_TRACE(frames);
        sceneManager().gotoSession(kSession::kGaming, level);
        for (int i = 0; i < frames; ++i) game.frame();
        // Back may have opened the exit dialog, depending on the frame, so dialogs are closed
        // before the layers are checked.
        game.back().waitForSession().closeDialogs().wait(1);
        EXPECT_THAT(game.layers(), ElementsAre("DesktopLayer", "DesktopUILayer"));
        EXPECT_EQ(game.level()->moment, kType::kMoment::kGame);
    }
}

}  // namespace
}  // namespace glyphora
