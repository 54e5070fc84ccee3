#pragma once

#include "player/RewardRange.h"
#include "player/SaveManager.h"

namespace glyphora {

/// What a free-coins video would pay this player now.
inline CoinRange freeCoinsRange() {
    return getIntelligentGoldRange(saveManager()._freeHintCoinNum, kType::kIntelligentCategory::kFreeHint);
}

}  // namespace glyphora
