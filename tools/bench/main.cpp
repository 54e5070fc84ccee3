// Measures the game's speed and memory against a bare loop, and prints a line a figure.
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "bench/Measures.h"
#include "bench/Scenes.h"

namespace {

using namespace bench;

// The median of seven is the fourth in order, so up to three slow starts cannot shift it beyond
// the normal ones.
constexpr int kStarts = 7;

void print(const char* name, double value) {
    fmt::print("{} {:.3g}\n", name, value);
    // Shows a figure as soon as it is known, even if stdout is a pipe, and keeps it if a later
    // measurement throws.
    std::fflush(stdout);
}

void run() {
    std::vector<double> floorStarts, gameStarts;
    Start floor;
    for (int i = 0; i < kStarts; ++i) {
        // The two kinds of start take turns, so a change in the machine's load falls on both. The
        // variable keeps the last run, whose peak memory is used below.
        floor = inFreshProcess(startFloor);
        floorStarts.push_back(floor.milliseconds);
        gameStarts.push_back(inFreshProcess(startGame).milliseconds);
    }
    const BoardFigures board = inFreshProcess(measureBoard);
    fmt::print(stderr, "  the floor: {:.2f} ms a frame, {:.0f} ms to start, {:.0f} MB\n", board.floorFrame,
               median(floorStarts), floor.peakMegabytes);

    // Times are given as multiples of the floor's frame: 12 ms against 8 ms prints 1.5.
    print("board_frame", board.frame / board.floorFrame);
    print("board_logic", board.logic / board.floorFrame);
    print("draw_calls", board.drawCalls);
    print("worst_frame", inFreshProcess(measureWorstFrame));
    print("first_frame", median(gameStarts) / median(floorStarts));
    // The floor's own peak is taken off, which leaves what the game adds to a bare window.
    print("memory_mb", board.peakMegabytes - floor.peakMegabytes);
    print("growth_mb", inFreshProcess(measureGrowth));
}

}  // namespace

int main() {
    try {
        run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
