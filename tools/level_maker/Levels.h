#pragma once

#include <optional>
#include <vector>

#include "level_maker/HandMade.h"
#include "level_maker/PuzzleMaker.h"

namespace level_maker {

struct Reward {
    int coins = 0;
    /// Opened in the slot machine.
    bool isPackage = false;
    /// The least and the most coins of the roll.
    std::optional<std::pair<int, int>> roll;
};

struct Level {
    int id = 0;
    int chapter = 0;
    /// Its place in the chapter, from 1.
    int index = 0;
    /// What the player sees.
    int number = 0;
    int themeID = 0;
    int versionID = 0;
    bool asksForRating = false;
    std::optional<Reward> reward;
    Puzzle puzzle;
};

/// The levels of one mode, in play order.
using Levels = std::vector<Level>;

/// Fills the modes of one language with puzzles, themes and rewards.
class LevelMaker {
public:
    LevelMaker(const Lexicon& lexicon, HandMadeLevels handMade, std::uint64_t seed);

    Levels makeNormal(int chapters, int versionID);
    Levels makeChallenge(int versionID);

private:
    void fill(Levels& levels, const std::vector<Demand>& demands);

    HandMadeLevels _tHandMade;
    platform::Random _random;
    PuzzleMaker _puzzles;
};

/// The German library has no words of its own yet: it plays the first French puzzles.
Levels germanStandIn(const Levels& french, int chapters, int versionID);

}  // namespace level_maker
