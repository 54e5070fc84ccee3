#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Definitions.h"

// When an interstitial is due, by the advertising settings in force.
namespace glyphora {

/// A rule of "normalSection": up to `lastLevel`, the levels whose number is a multiple of `modulus` are due,
/// or all but those.
struct LevelRule {
    int lastLevel = 0;
    int modulus = 1;
    bool dueOnMultiples = true;
};

/// "normalSection" holds one text of rules for the first day of use, one for the second, one for all later.
inline constexpr std::size_t kLevelRuleDays = 3;

/// Reads "{5,4,0},{7,3,1}". Gives nothing unless each rule is {last level, modulus above 0, mode 0 or 1}.
std::optional<std::vector<LevelRule>> parseLevelRules(const std::string& text);
/// Reads "1,2,3".
std::optional<std::vector<int>> parseNumberList(const std::string& text);

bool isPlacementDue(kType::kADSPosition placement);

}  // namespace glyphora
