#pragma once

#include "platform/Random.h"

namespace level_maker {

/// What a level must be, and what it should be if the words allow.
struct Demand {
    int fewestLetters = 0;
    int mostLetters = 0;
    int wantedLetters = 0;
    int fewestWords = 0;
    int wantedWords = 0;
    /// Answers come from this many of the commonest words.
    int vocabulary = 0;
    bool needsExtraWords = false;
};

/// `number` counts the levels of normal mode from 1.
Demand normalDemand(int number, platform::Random& random);
/// `difficulty` runs from 1 to 5.
Demand challengeDemand(int difficulty, platform::Random& random);

}  // namespace level_maker
