#pragma once

#include <string>
#include <vector>

#include "Dictionary.h"
#include "data/LevelRows.h"

namespace glyphora {

/// A level's two rows, as copies that a test may break.
struct AuditedLevel {
    SectionInfo section;
    CrossSectionInfo crossword;
    /// Spared the rules of taste, but not those that the game relies on.
    bool isHandMade = false;
};

/// Every rule that the levels of one mode break, a line each: "100203: the grid is not connected".
std::vector<std::string> auditLevels(const std::vector<AuditedLevel>& levels, const Dictionary& dictionary);

}  // namespace glyphora
