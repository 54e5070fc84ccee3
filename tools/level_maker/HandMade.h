#pragma once

#include <map>
#include <optional>
#include <string>

#include "level_maker/Lexicon.h"
#include "level_maker/Puzzle.h"

namespace level_maker {

/// A level whose wheel and grid were drawn by hand.
struct HandMadeLevel {
    Puzzle puzzle;
    std::optional<int> themeID;
};

/// By section ID.
using HandMadeLevels = std::map<int, HandMadeLevel>;

/// The levels that the file holds under a library's flag. A level that lists no extra words gets those
/// that any other level would.
HandMadeLevels readHandMade(const std::string& path, const std::string& flag, const Lexicon& lexicon);

}  // namespace level_maker
