#include "trials/Tours.h"

#include <fmt/core.h>

#include "core/Date.h"
#include "player/Library.h"
#include "player/SaveManager.h"
#include "trials/Bot.h"
#include "trials/Trial.h"

namespace trials {
namespace {

using namespace glyphora;
using pilot::Game;

/// A level from which the daily challenge is open.
constexpr int kChallengersLevel = 101001;

void clear(Game& game, int level) {
    bot::reachLevel(game);
    if (game.level()->id != level) fail(game, fmt::format("level {} should have come", level));
    bot::clearLevel(game);
    requireNothingMissing(game);
}

/// The game draws its challenges at random, so the wanted one is put where a chain is resumed.
void startChainAt(Game& game, const SectionInfo& level) {
    pilot::ManualClock& clock = game.device().clock();
    clock.set(clock.now() + kSecondsPerDay);
    saveManager().saveChallengeLastDate();
    saveManager().saveChallengeChapterSectionInfos({{kType::kMode::kChallenge, level.ChapterID, level.ID}});
    game.closeDialogs().gotoSession(kType::kSession::kCalendar).wait(1);
    game.tap("CalendarLayer/Button_play").waitForSession();
}

}  // namespace

void tourLevels(Language library, std::span<const int> levels) {
    if (levels.empty()) return;
    Game game = Game::atTitle(levels.front(), {.language = library});
    for (const int level : levels) clear(game, level);
    // After the library's last level this is a hidden one.
    bot::reachLevel(game);
    requireNothingMissing(game);
}

void tourChallenges(Language library, std::span<const int> levels) {
    if (levels.empty()) return;
    Game game = Game::atTitle(kChallengersLevel, {.language = library});
    for (const int level : levels) {
        startChainAt(game, *findLevel(kType::kMode::kChallenge, level));
        clear(game, level);
        if (saveManager()._tChallengeLifeValue != SaveManager::kLivesPerDay)
            fail(game, "an answer cost a life");
    }
}

}  // namespace trials
