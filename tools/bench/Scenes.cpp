/*
 * Plays the game through the pilot and measures its start, a board under a moving finger, the
 * slowest frame of several screens, and the memory that many levels leave behind. drawEveryFrame()
 * wraps the game's frames, so that waiting for the game also draws and times them. Where the floor
 * is the yardstick, it is drawn in turn with the game on the same canvas.
 */
#include "bench/Scenes.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bench/Measures.h"
#include "pilot/Game.h"
#include "screen/UIManager.h"

namespace bench {
namespace {

using namespace glyphora;
using pilot::Game;
using platform::TouchPhase;

constexpr int kLargeLevel = 120309;
constexpr int kSampleFrames = 400;
constexpr int kFewLevels = 20;
constexpr int kManyLevels = 500;

void drawAndWait(Game& game) {
    game.draw();
    game.device().canvas().waitForFrame();
}

/// Has the game run as it does in a window: every frame is drawn, and its sheets are streamed.
void drawEveryFrame(
    Game& game, std::function<void(double milliseconds)> onFrame = [](double) {}) {
    game.device().canvas().setStreaming(true);
    // The callback is kept by the game after this function returns, so it holds its own copy of
    // onFrame, while the game must stay where it is.
    game.aroundFrames([&game, onFrame](const std::function<void()>& tick) {
        onFrame(millisecondsOf([&] {
            tick();
            drawAndWait(game);
        }));
    });
}

std::string longestAnswer(const Game& game) {
    // The list must not be empty. Among answers of equal length the first is taken.
    return std::ranges::max(game.level()->left, {}, &std::string::size);
}

}  // namespace

Start startGame() {
    std::optional<Game> game;
    const double milliseconds = millisecondsOf([&] {
        game.emplace().device().canvas().setStreaming(true);
        game->waitUntil([&] { return game->isVisible("SplashLayer"); });
        drawAndWait(*game);
    });
    return {milliseconds, peakResidentMegabytes()};
}

BoardFigures measureBoard() {
    Game game(Game::withFurthestLevel({}, kLargeLevel));
    drawEveryFrame(game);
    game.resumeLevel().closeDialogs().wait(2);
    const std::vector<Vec2> tiles = game.tilesOf(longestAnswer(game));
    game.touch(TouchPhase::kBegan, tiles.front());
    // Stops one tile short, which leaves the answer unfinished: of six tiles, the finger begins on
    // the first and moves as far as the fifth.
    for (std::size_t i = 1; i + 1 < tiles.size(); ++i) game.touch(TouchPhase::kMoved, tiles[i]);
    // Replaces the callback of drawEveryFrame(), since the loop below draws and times its frames
    // itself.
    game.aroundFrames({});

    // The peak is read before the floor loads its picture, which would otherwise count as the
    // game's memory.
    BoardFigures figures{.peakMegabytes = peakResidentMegabytes()};
    // The two take turns, so that whatever else the machine does weighs on both.
    Floor floor(game.device().canvas(), game.device().resourceFolder());
    std::vector<double> floors, logics, frames;
    for (int i = 0; i < kSampleFrames; ++i) {
        // The finger circles the last tile it reached at a distance of 20, so that its position
        // differs from one sample to the next. A turn takes about 63 samples.
        const Vec2 finger = tiles[tiles.size() - 2] + Vec2{std::sin(i * 0.1f), std::cos(i * 0.1f)} * 20;
        floors.push_back(millisecondsOf([&] { floor.drawFrame(); }));
        logics.push_back(millisecondsOf([&] { game.touch(TouchPhase::kMoved, finger); }));
        // A frame is its logic and its drawing together: 1 ms for the touch and 3 ms for the draw
        // count as 4 ms.
        frames.push_back(logics.back() + millisecondsOf([&] { drawAndWait(game); }));
    }
    figures.floorFrame = median(floors);
    figures.frame = median(frames);
    figures.logic = median(logics);
    figures.drawCalls = game.device().canvas().drawCalls();
    return figures;
}

double measureWorstFrame() {
    Game game(Game::withFurthestLevel({}, kLargeLevel));
    Floor floor(game.device().canvas(), game.device().resourceFolder());
    std::vector<double> times, floors;
    drawEveryFrame(game, [&](double milliseconds) {
        times.push_back(milliseconds);
        // Timed after the game's frame has been recorded, so the floor adds nothing to it.
        floors.push_back(millisecondsOf([&] { floor.drawFrame(); }));
    });
    game.resumeLevel().closeDialogs().wait(1);

    double worst = 0;
    const auto measure = [&](std::string_view what, const std::function<void()>& action) {
        times.clear();
        const double opening = millisecondsOf(action);
        // What the action did outside any frame belongs to the next one.
        const double outside = times.empty() ? opening : 0;
        game.wait(1);
        // If the action ran no frame and took 30 ms, and the next frame takes 5 ms, that frame
        // counts as 35 ms. If it did run frames, its total already contains them and the floors
        // between them, and nothing is added.
        times.front() += outside;
        const double slowest = std::ranges::max(times);
        fmt::print(stderr, "  slowest frame of {}: {:.1f} ms\n", what, slowest);
        worst = std::max(worst, slowest);
    };
    const auto measureDialog = [&](auto name) {
        measure(name.text, [&] { uiManager().showDialogByName(name); });
        // Frames drawn while closing still land in the list of times, but the next measurement
        // clears it first.
        game.closeDialogs();
    };

    measure("the settings", [&] { game.openSettings(); });
    game.closeDialogs();
    measure("the level select", [] { uiManager().showCachedDialogByName(screens::SelectDialog); });
    game.back().wait(1);
    measureDialog(screens::ExtraWordsDialog);
    measureDialog(screens::DailyFreeDialog);
    measureDialog(screens::HowToPlayDialog);
    measureDialog(screens::ThemeSelectDialog);
    // The answers are spelled before the clock starts, so the next figure covers the wait for the
    // dialog and not the strokes.
    game.spellAnswers();
    measure("a level's end", [&] { game.waitForDialog("WinDialog"); });
    measure("a level change", [&] {
        game.gotoSession(kType::kSession::kGaming, {kType::kMode::kNormal, 203, kLargeLevel + 1});
    });
    return worst / median(floors);
}

double measureGrowth() {
    Game game = Game::atLevel(100101);
    double afterFew = 0;
    for (int cleared = 1; cleared <= kManyLevels; ++cleared) {
        while (!game.level()->left.empty()) game.closeDialogs().spellAnswers();
        drawAndWait(game);
        game.leadOn();
        drawAndWait(game);
        game.forgetEvents();
        // What the first 20 levels load and keep is taken as the normal level, so the result is
        // the growth over the 480 that follow.
        if (cleared == kFewLevels) afterFew = residentMegabytes();
    }
    return residentMegabytes() - afterFew;
}

}  // namespace bench
