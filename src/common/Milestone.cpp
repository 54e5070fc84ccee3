/*
 * Looks up the player's word or level count in the matching table and reports a milestone only on
 * an exact hit, so a count already past one yields nothing.
 */
#include "common/Milestone.h"

#include <algorithm>

#include "data/Tables.h"
#include "player/SaveManager.h"

namespace glyphora {

std::optional<AchievementDialogArgs> reachedMilestone(AchievementDialogArgs::Type type) {
    const bool forWords = type == AchievementDialogArgs::Type::kWord;
    const std::vector<int>& milestones = forWords ? tableConstant().CONST_ACHIEVEMENT_WORDS_NUM_INFOS
                                                  : tableConstant().CONST_ACHIEVEMENT_SECTIONS_NUM_INFOS;
    const int count = forWords ? saveManager()._nWordsTryNum : saveManager()._nSectionsTryNum;
    const auto reached = std::find(milestones.begin(), milestones.end(), count);
    if (reached == milestones.end()) return std::nullopt;
    // Ids count from 1: among 10, 50 and 100, a count of 50 gives 2.
    return AchievementDialogArgs{.type = type, .id = static_cast<int>(reached - milestones.begin()) + 1};
}

}  // namespace glyphora
