#include "level_maker/Curve.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace level_maker {
namespace {

struct Stage {
    /// The last level number, or the difficulty.
    int upTo;
    /// The wheel has this many letters or one more.
    int letters;
    int percentWithOneMore;
    int fewestWords;
    int fewestWantedWords;
    int mostWords;
    int vocabulary;
};

constexpr int kAll = INT_MAX;

// clang-format off
constexpr Stage kNormalStages[] = {
    // up to  letters  +1 %   words: fewest  wanted  vocabulary
    {      9,   3,     100,            3,     3,  3,   1500},
    {     15,   3,     100,            3,     4,  5,   2500},
    {     30,   4,      50,            4,     4,  5,   2500},
    {     60,   4,     100,            4,     5,  7,   3000},
    {    150,   5,      35,            6,     6,  8,   4000},
    {    300,   5,      90,            6,     7, 10,   4500},
    {    700,   6,      30,            7,     7, 10,   kAll},
    {   1400,   6,      55,            7,     8, 12,   kAll},
    {   kAll,   6,      70,            7,     9, 14,   kAll},
};
constexpr Stage kBreather =
    {   kAll,   5,      30,            5,     6,  7,   kAll};
constexpr Stage kChallengeStages[] = {
    {      1,   4,      45,            3,     3,  5,   4000},
    {      2,   5,      15,            5,     5,  7,   kAll},
    {      3,   6,       0,            7,     7,  9,   kAll},
    {      4,   6,      60,            9,     9, 11,   kAll},
    {      5,   6,     100,           11,    12, 14,   kAll},
};
// clang-format on

/// From this level on, the first of every chapter is an easier one.
constexpr int kFirstBreather = 306;
constexpr int kBreatherInterval = 15;
/// The jar is introduced within these levels in every library, and then wants something to hold.
constexpr int kFirstJarLevel = 15;
constexpr int kLastJarLevel = 20;

Demand demandOf(const Stage& stage, platform::Random& random) {
    const bool wantsOneMore = random.between(1, 100) <= stage.percentWithOneMore;
    return {.fewestLetters = stage.letters,
            .mostLetters = stage.letters + 1,
            .wantedLetters = stage.letters + (wantsOneMore ? 1 : 0),
            .fewestWords = stage.fewestWords,
            .wantedWords = random.between(stage.fewestWantedWords, stage.mostWords),
            .vocabulary = stage.vocabulary};
}

}  // namespace

Demand normalDemand(int number, platform::Random& random) {
    if (number >= kFirstBreather && (number - kFirstBreather) % kBreatherInterval == 0) {
        return demandOf(kBreather, random);
    }
    const Stage* stage = std::find_if(std::begin(kNormalStages), std::end(kNormalStages),
                                      [number](const Stage& each) { return number <= each.upTo; });
    Demand demand = demandOf(*stage, random);
    demand.needsExtraWords = number >= kFirstJarLevel && number <= kLastJarLevel;
    return demand;
}

Demand challengeDemand(int difficulty, platform::Random& random) {
    return demandOf(kChallengeStages[difficulty - 1], random);
}

}  // namespace level_maker
