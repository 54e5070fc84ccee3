#pragma once

#include <span>

#include "core/Language.h"

// The bot's tours of the level tables. Each fails when a level cannot be cleared or something is missing.
namespace trials {

/// Plays a run of a library's levels as one player, each of which has to lead into the next.
void tourLevels(glyphora::Language library, std::span<const int> levels);

/// Plays each challenge level on a day of its own, from the calendar, without losing a life.
void tourChallenges(glyphora::Language library, std::span<const int> levels);

}  // namespace trials
