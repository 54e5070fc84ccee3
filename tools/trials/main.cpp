// Runs the trials at any length. docs/testing.md describes them.
#include <fmt/core.h>

#include <cstdlib>
#include <map>

#include "core/Text.h"
#include "trials/Kills.h"
#include "trials/Monkey.h"
#include "trials/Tours.h"
#include "trials/Trial.h"

namespace {

using namespace glyphora;
using pilot::PilotError;

// The defaults shown here are repeated in the maps that `runTrial` passes to `parseOptions`, so
// change both together.
constexpr const char* kUsage =
    "usage: trials bot [--shard 1] [--shards 1]\n"
    "       trials monkey [--seed 1] [--seeds 10] [--inputs 2000] [--verbose 0]\n"
    "       trials kill [--seed 1] [--seeds 10] [--kills 20]";

using Numbers = std::map<std::string, int>;

/// The defaults, with those replaced that the command line names.
Numbers parseOptions(std::span<const std::string> arguments, Numbers options) {
    // Options come as name and value pairs, so an odd count means that one lacks its partner.
    if (arguments.size() % 2 != 0) throw PilotError(kUsage);
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        const auto number = parseNumber(arguments[i + 1]);
        // The defaults double as the list of allowed names, so `bot` refuses `--kills`. This check
        // must come before the assignment below, which would otherwise add an unknown name to the
        // map.
        if (!options.contains(arguments[i]) || !number || *number < 0) throw PilotError(kUsage);
        options[arguments[i]] = *number;
    }
    return options;
}

/// Names a run before it starts, so that a crash can be traced to it. Returns whether it passed.
bool attempt(const std::string& name, const std::function<void()>& run) {
    fmt::print("{}: ", name);
    // Without a newline the name may sit in the buffer, and a crash would lose it.
    std::fflush(stdout);
    try {
        run();
        fmt::print("ok\n");
        return true;
    } catch (const std::exception& fault) {
        fmt::print("FAILED: {}\n", fault.what());
        return false;
    }
}

bool tourEverything(int shard, int shards) {
    // Together these bounds also keep `shards` at 1 or more, so the divisions below can't be by
    // zero.
    if (shard < 1 || shard > shards) throw PilotError(kUsage);
    bool passed = true;
    for (const Language library : kLanguages) {
        for (const auto mode : {kType::kMode::kNormal, kType::kMode::kChallenge}) {
            // This runs outside `attempt`, so a fault here ends the whole tour instead of failing
            // one run.
            const std::vector<int> all = trials::levelsOf(library, mode);
            // Each share ends where the next begins, so no level is skipped or toured twice. With
            // 10 levels and 3 shards they are 0 to 3, 3 to 6 and 6 to 10, end excluded.
            const std::span share(all.begin() + std::ssize(all) * (shard - 1) / shards,
                                  all.begin() + std::ssize(all) * shard / shards);
            // With fewer levels than shards some shares are empty, and `front` and `back` need an
            // element.
            if (share.empty()) continue;
            const auto tour = mode == kType::kMode::kNormal ? trials::tourLevels : trials::tourChallenges;
            // `&=` still makes the call after a failure, so the remaining shares run too.
            passed &= attempt(fmt::format("{} {} to {}, {} levels", flagOf(library), share.front(),
                                          share.back(), share.size()),
                              [&] { tour(library, share); });
        }
    }
    return passed;
}

// Seeds count up from `--seed`: 5 with `--seeds 3` runs 5, 6 and 7. To repeat one failure, pass
// its seed with `--seeds 1`.
bool tryEachSeed(const Numbers& options, const std::function<void(int seed)>& run) {
    bool passed = true;
    for (int done = 0; done < options.at("--seeds"); ++done) {
        const int seed = options.at("--seed") + done;
        passed &= attempt(fmt::format("seed {}", seed), [&] { run(seed); });
    }
    return passed;
}

bool runTrial(const std::string& trial, std::span<const std::string> arguments) {
    if (trial == "bot") {
        const Numbers options = parseOptions(arguments, {{"--shard", 1}, {"--shards", 1}});
        return tourEverything(options.at("--shard"), options.at("--shards"));
    }
    if (trial == "monkey") {
        const Numbers options =
            parseOptions(arguments, {{"--seed", 1}, {"--seeds", 10}, {"--inputs", 2000}, {"--verbose", 0}});
        return tryEachSeed(options, [&](int seed) {
            trials::runMonkey(seed, options.at("--inputs"), options.at("--verbose"));
        });
    }
    if (trial == "kill") {
        const Numbers options = parseOptions(arguments, {{"--seed", 1}, {"--seeds", 10}, {"--kills", 20}});
        return tryEachSeed(options, [&](int seed) { trials::runKills(seed, options.at("--kills")); });
    }
    throw PilotError(kUsage);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 2) throw PilotError(kUsage);
        // The temporary vector outlives the call, so the span that `runTrial` takes stays valid
        // throughout.
        return runTrial(argv[1], std::vector<std::string>(argv + 2, argv + argc)) ? EXIT_SUCCESS
                                                                                  : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
