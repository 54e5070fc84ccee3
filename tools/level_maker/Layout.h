#pragma once

#include <optional>
#include <vector>

#include "level_maker/Puzzle.h"
#include "platform/Random.h"

namespace level_maker {

/// The most compact of many crosswords made of all the words. Nothing when no try could fit them all.
std::optional<Crossword> layOut(const std::vector<Word>& words, platform::Random& random);

}  // namespace level_maker
