#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pilot/Game.h"
#include "platform/Random.h"

// What the trials share. A trial that finds a fault throws a `pilot::PilotError` that describes it.
namespace trials {

/// Throws the fault, with what is on the screen.
[[noreturn]] void fail(const pilot::Pilot& game, const std::string& fault);

/// Fails when the game has asked for a resource that is not there.
void requireNothingMissing(const pilot::Pilot& game);

/// The IDs of a library's levels in play order. It boots a game to read them, so no other may be running.
std::vector<int> levelsOf(glyphora::Language library, glyphora::kType::kMode mode);

template <class Items>
const auto& pick(platform::Random& random, const Items& items) {
    return std::data(items)[random.between(0, static_cast<int>(std::size(items)) - 1)];
}

/// A new, early, middle or late player, in any language and on any kind of device, as the seed has it.
pilot::Player playerFor(std::uint64_t seed);

}  // namespace trials
