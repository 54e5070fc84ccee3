#pragma once

#include <optional>
#include <string>

#include "core/Language.h"
#include "pilot/Pilot.h"

namespace trials {

/// Looks over one player's state, again and again, for what no input may ever bring about: a negative
/// balance, lost progress, words kept for the wrong level, a challenge beyond its rules, or a stored value
/// that the game cannot read back.
class Auditor {
public:
    std::optional<std::string> findFault(pilot::Pilot& game);

private:
    glyphora::PerLanguage<int> _tFurthestLevels;
    std::size_t _nLinesRead = 0;
};

}  // namespace trials
