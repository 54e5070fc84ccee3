/*
 * Builds the levels of a mode in two steps: first a frame for each level with its ID, theme and
 * reward, next to a demand for its puzzle, then all the puzzles at once in fill. Levels and
 * demands run in parallel and are matched by place from 0, while hand-made levels are matched by
 * ID. Both modes share one random generator and one PuzzleMaker, so the order of the calls affects
 * what each gets.
 */
#include "level_maker/Levels.h"

#include <algorithm>

namespace level_maker {
namespace {

constexpr int kNormalIDBase = 100000;
constexpr int kChallengeIDBase = 200000;
constexpr int kDifficulties = 5;
constexpr int kLevelsPerDifficulty = 200;

/// Levels go through the themes that every player has from the start.
constexpr int kThemesInTurn = 4;
constexpr int kRewardInterval = 5;
constexpr Reward kCoins{.roll = std::pair(40, 60)};
constexpr Reward kPackage{.isPackage = true, .roll = std::pair(100, 120)};
constexpr Reward kChallengeCoins{.coins = 50};
/// None of them has a reward, whose dialogs would come on top of the question.
constexpr int kRatingLevels[] = {22, 48, 102, 203, 404};

int levelsInChapter(int chapter) {
    return chapter <= 3 ? 5 : chapter <= 5 ? 10 : 15;
}

// Themes follow the number, not the index: number 4 gets theme 4 and number 5 starts again at
// theme 1.
Level levelAt(int id, int chapter, int index, int number, int versionID) {
    return {.id = id,
            .chapter = chapter,
            .index = index,
            .number = number,
            .themeID = (number - 1) % kThemesInTurn + 1,
            .versionID = versionID};
}

}  // namespace

// PuzzleMaker keeps references to the lexicon and to _random. The lexicon must therefore outlive
// this object, and _random must stay declared before _puzzles.
LevelMaker::LevelMaker(const Lexicon& lexicon, HandMadeLevels handMade, std::uint64_t seed)
    : _tHandMade(std::move(handMade)), _random(seed), _puzzles(lexicon, _random) {}

Levels LevelMaker::makeNormal(int chapters, int versionID) {
    Levels levels;
    std::vector<Demand> demands;
    for (int chapter = 1; chapter <= chapters; ++chapter) {
        for (int index = 1; index <= levelsInChapter(chapter); ++index) {
            // Read before emplace_back makes the vector longer, so numbers run from 1 across
            // chapters.
            const int number = static_cast<int>(levels.size()) + 1;
            Level& level = levels.emplace_back(
                levelAt(kNormalIDBase + chapter * 100 + index, chapter, index, number, versionID));
            // The binary search needs kRatingLevels to stay in ascending order.
            level.asksForRating =
                std::binary_search(std::begin(kRatingLevels), std::end(kRatingLevels), number);
            // Chapter sizes are multiples of 5, so a chapter's last level always falls on a
            // reward. Level 20 is the fifth of chapter 4 and pays coins; level 25 is its tenth and
            // last, and gives the package.
            if (number % kRewardInterval == 0)
                level.reward = index == levelsInChapter(chapter) ? kPackage : kCoins;
            demands.push_back(normalDemand(number, _random));
        }
    }
    fill(levels, demands);
    return levels;
}

Levels LevelMaker::makeChallenge(int versionID) {
    Levels levels;
    std::vector<Demand> demands;
    for (int difficulty = 1; difficulty <= kDifficulties; ++difficulty) {
        for (int index = 1; index <= kLevelsPerDifficulty; ++index) {
            // The number is the index here, so it starts again at 1 with each difficulty. IDs run
            // from 201001 to 205200.
            levels.push_back(
                levelAt(kChallengeIDBase + difficulty * 1000 + index, difficulty, index, index, versionID));
            levels.back().reward = kChallengeCoins;
            demands.push_back(challengeDemand(difficulty, _random));
        }
    }
    fill(levels, demands);
    return levels;
}

void LevelMaker::fill(Levels& levels, const std::vector<Demand>& demands) {
    std::map<int, Puzzle> given;
    for (int place = 0; place < std::ssize(levels); ++place) {
        const auto handMade = _tHandMade.find(levels[place].id);
        if (handMade == _tHandMade.end()) continue;
        // Keyed by place, as makeSeries expects, not by level ID.
        given[place] = handMade->second.puzzle;
        levels[place].themeID = handMade->second.themeID.value_or(levels[place].themeID);
    }
    std::vector<Puzzle> puzzles = _puzzles.makeSeries(demands, given);
    for (std::size_t place = 0; place < levels.size(); ++place)
        levels[place].puzzle = std::move(puzzles[place]);
}

Levels germanStandIn(const Levels& french, int chapters, int versionID) {
    Levels levels = french;
    std::erase_if(levels, [chapters](const Level& level) { return level.chapter > chapters; });
    for (Level& level : levels) {
        level.versionID = versionID;
        // Its first chapter pays coins twice in place of the package.
        if (level.number == 2 || level.number == 5) level.reward = kCoins;
    }
    return levels;
}

}  // namespace level_maker
