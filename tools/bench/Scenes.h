#pragma once

#include "bench/Floor.h"

// The game, played by the pilot and drawn by the real renderer.
namespace bench {

Start startGame();

/// Times are medians, in milliseconds.
struct BoardFigures {
    double floorFrame = 0;
    double frame = 0;
    double logic = 0;
    int drawCalls = 0;
    double peakMegabytes = 0;  ///< From the start, through the title, to the board.
};

/// A large level in mid-stroke.
BoardFigures measureBoard();

/// The slowest frame, over the floor's, of a level change, the level select and a round of dialogs.
double measureWorstFrame();

/// The resident memory after many levels, above that after a few, in megabytes.
double measureGrowth();

}  // namespace bench
