#pragma once

#include <optional>

#include "screen/Screens.h"

namespace glyphora {

/// The milestone of that type on which the player's count stands right now, if there is one.
std::optional<AchievementDialogArgs> reachedMilestone(AchievementDialogArgs::Type type);

}  // namespace glyphora
