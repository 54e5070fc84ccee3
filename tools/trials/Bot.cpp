/*
 * Plays the game towards a goal, one small step at a time. Each turn looks afresh at what is on
 * the screen, sends at most one input for it and waits, so no plan is kept between turns and play
 * can be taken up from wherever random input left it. The loops around the turns test their goal
 * first and fail after a fixed number of turns.
 */
#include "trials/Bot.h"

#include "level/GamingManager.h"
#include "screen/SceneManager.h"
#include "screen/UIManager.h"
#include "trials/Trial.h"

namespace trials::bot {
namespace {

using namespace glyphora;
using kType::kMoment;
using kType::kSession;
using pilot::Pilot;

constexpr float kTurnSeconds = 0.25f;
// At a quarter of a second each, 400 turns are at least 100 seconds of waiting in the game.
constexpr int kMostTurns = 400;
constexpr Vec2 kBesideEverything{10, 60};

bool isBetweenSessions() {
    return sceneManager().isSwitching() || uiManager().getLayerByName(screens::TranslateLayer);
}

bool isResult(std::string_view dialog) {
    return dialog == screens::WinDialog || dialog == screens::WinChallengeDialog;
}

void answerDialog(Pilot& game, std::string_view dialog) {
    if (isResult(dialog)) {
        game.tapAt(kBesideEverything);
    } else if (dialog == screens::TigerMachineDialog) {
        // These two dialogs are answered with their own buttons, the alert just when the level has
        // ended. Other dialogs get the Back key.
        game.tap("TigerMachineDialog/Button_spine");
    } else if (dialog == screens::AlertDialog && gamingManager()._kMoment == kMoment::kEnd) {
        game.tap("AlertDialog/Button_ok");
    } else {
        game.back();
    }
}

void playBoard(Pilot& game) {
    const GamingManager& gaming = gamingManager();
    // The dictionary and the hint mask are dealt with before any spelling. When no answer is left
    // nothing is sent, and the turn merely waits.
    if (gaming._pDesktopLayer->isDictionaryShowing()) {
        game.back();
    } else if (gaming._pDesktopUILayer->isSuperHintMaskShowed()) {
        game.tap("DesktopUILayer/Button_super");
    } else if (const auto answer = gaming.getAnswerNode()->getAnswerFromLeft()) {
        game.spell(*answer);
    }
}

void leadOn(Pilot& game) {
    // An open dialog is answered even during a switch of scenes, and the last in the list goes
    // first.
    if (const std::vector<std::string> dialogs = game.dialogs(); !dialogs.empty())
        return answerDialog(game, dialogs.back());
    if (isBetweenSessions()) return;
    switch (game.session()) {
        case kSession::kMain: game.tap("MainLayer/Button_start"); break;
        case kSession::kCalendar: game.tap("CalendarLayer/Button_close"); break;
        case kSession::kGaming: playBoard(game); break;
        default: break;
    }
}

}  // namespace

void takeTurn(Pilot& game) {
    leadOn(game);
    game.wait(kTurnSeconds).forgetEvents();
}

void playUntil(Pilot& game, const std::string& goalName, const std::function<bool()>& goal) {
    // A goal that already holds costs no turn, and the goal is tested once more after the last
    // turn before the bot gives up.
    for (int turn = 0; !goal(); ++turn) {
        if (turn == kMostTurns) fail(game, "stuck on the way to " + goalName);
        takeTurn(game);
    }
}

void reachLevel(Pilot& game) {
    const GamingManager& gaming = gamingManager();
    const auto isInLevel = [&] {
        return !isBetweenSessions() && gaming._kMoment == kMoment::kGame && game.dialogs().empty() &&
               !gaming._pDesktopLayer->isDictionaryShowing() &&
               !gaming._pDesktopUILayer->isSuperHintMaskShowed();
    };
    // Spelling on would hide controls that stay locked, so in a level the bot only waits.
    for (int turn = 0; !isInLevel() || !gaming._pDesktopUILayer->canUIGoOnWorking(); ++turn) {
        if (turn == kMostTurns) fail(game, "stuck on the way to a level with working controls");
        // Both branches wait the same time, so the limit covers waiting for the controls as well
        // as getting to the level.
        isInLevel() ? void(game.wait(kTurnSeconds)) : takeTurn(game);
    }
}

void clearLevel(Pilot& game) {
    playUntil(game, "a cleared level", [] {
        const GamingManager& gaming = gamingManager();
        // Play stops with the level still at its end, and a later reachLevel leads on from there.
        return gaming._kMoment == kMoment::kEnd && gaming.getAnswerNode()->isAllWordsShown();
    });
}

}  // namespace trials::bot
