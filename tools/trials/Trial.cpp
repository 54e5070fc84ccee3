/*
 * Holds what the trials share: failing with a description of the screen, listing a library's
 * levels and making up a player from a seed. A player gets a random balance, language and device,
 * and a furthest level drawn from the real table of that language. The draws are made in a fixed
 * order from one generator, so the same seed gives the same player.
 */
#include "trials/Trial.h"

#include <fmt/format.h>

#include "player/Library.h"

namespace trials {
namespace {

using namespace glyphora;

/// Each tutorial and each control's introduction comes within so many levels of the start.
constexpr int kEarlyLevels = 50;
constexpr int kLateLevels = 3;

int drawFurthestLevel(platform::Random& random, const std::vector<int>& levels) {
    const int last = static_cast<int>(levels.size()) - 1;
    // These are indexes, not level IDs. With 500 levels they are 0, 1 to 50, twice 50 to 499, and
    // 497 to 499, so the middle of the game is drawn two times in five. The table needs at least
    // 51 levels, or the middle range would be upside down.
    const int places[] = {0, random.between(1, kEarlyLevels), random.between(kEarlyLevels, last),
                          random.between(kEarlyLevels, last), last - random.between(0, kLateLevels - 1)};
    return levels[pick(random, places)];
}

}  // namespace

void fail(const pilot::Pilot& game, const std::string& fault) {
    const auto level = game.level();
    // Always throws, so callers need no return after it. Level 0 in the message means that no
    // level was on.
    throw pilot::PilotError(fmt::format("{} (level {}; layers: {}; dialogs: {})", fault,
                                        level ? level->id : 0, fmt::join(game.layers(), " "),
                                        fmt::join(game.dialogs(), " ")));
}

void requireNothingMissing(const pilot::Pilot& game) {
    if (!game.missing().empty()) fail(game, fmt::format("missing {}", fmt::join(game.missing(), ", ")));
}

std::vector<int> levelsOf(Language library, kType::kMode mode) {
    pilot::Game game({.language = library});
    // The table functions take no language, so a game in the wanted one has to be started and
    // brought to its splash screen before they are asked.
    game.waitUntil([&] { return game.layers() == std::vector<std::string>{"SplashLayer"}; });
    const SectionTable* table =
        mode == kType::kMode::kChallenge ? tableChallengeModeSection() : &tableNormalModeSection();
    std::vector<int> levels;
    // A library without a challenge table gives an empty list, which is no failure.
    if (!table) return levels;
    for (const SectionInfo& level : *table) levels.push_back(level.ID);
    return levels;
}

pilot::Player playerFor(std::uint64_t seed) {
    using enum Language;
    using enum cst::TargetPlatform;
    // Repeats serve as weights: half of the players get EN, a third FR and a sixth GE.
    constexpr Language kSpoken[] = {EN, EN, EN, FR, FR, GE};
    constexpr int kBalances[] = {0, 90, 400, 5000, 100'000};
    constexpr host::DeviceModel kModels[] = {{.platform = kAndroid},
                                             {.platform = kIPhone, .frame = {630, 1366}, .safeTop = 60},
                                             {.platform = kIPad, .frame = {1024, 1366}},
                                             {.platform = kDesktop}};
    platform::Random random(seed);
    // Braced initializers are evaluated from left to right, so the order of these fields is part
    // of what a seed means.
    const pilot::Player player{.coins = pick(random, kBalances),
                               .language = pick(random, kSpoken),
                               // A little short of the first milestones.
                               .stored = {{"wordsTryNum", std::to_string(random.between(900, 999))},
                                          {"sectionsTryNum", std::to_string(random.between(90, 99))}},
                               .model = pick(random, kModels),
                               .seed = seed};
    return pilot::Game::withFurthestLevel(
        player, drawFurthestLevel(random, levelsOf(player.language, kType::kMode::kNormal)));
}

}  // namespace trials
