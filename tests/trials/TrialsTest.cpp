// The trials in a short form. A fault that one finds is thrown, and fails its test.
#include <gtest/gtest.h>

#include "trials/Kills.h"
#include "trials/Monkey.h"
#include "trials/Tours.h"
#include "trials/Trial.h"

namespace glyphora {
namespace {

using kType::kMode;

using BotTour = testing::TestWithParam<Language>;

TEST_P(BotTour, ClearsTheFirstAndTheLastLevelsOfALibrary) {
    const std::vector<int> levels = trials::levelsOf(GetParam(), kMode::kNormal);
    // The list must hold at least 20 levels, since a span may not give more than it has.
    trials::tourLevels(GetParam(), std::span(levels).first(20));
    trials::tourLevels(GetParam(), std::span(levels).last(3));
}

// flagOf names each test by its language, so the flags must differ from one another.
INSTANTIATE_TEST_SUITE_P(, BotTour, testing::ValuesIn(kLanguages),
                         [](const auto& test) { return std::string(flagOf(test.param)); });

TEST(BotChallenge, ClearsALevelOfEachDifficulty) {
    for (const Language library : {Language::EN, Language::FR})
        trials::tourChallenges(library, std::array{201001, 202050, 203100, 204150, 205200});
}

using Seeded = testing::TestWithParam<int>;

TEST_P(Seeded, MonkeyBreaksNothing) {
    trials::runMonkey(GetParam(), 1500);
}

TEST_P(Seeded, KillsLoseNothing) {
    trials::runKills(GetParam(), 2);
}

// Range leaves out its end, so the seeds are 1 to 8, and both Seeded tests run with each: 16 runs.
INSTANTIATE_TEST_SUITE_P(, Seeded, testing::Range(1, 9), testing::PrintToStringParamName());

}  // namespace
}  // namespace glyphora
