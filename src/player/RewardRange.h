#pragma once

#include "core/Definitions.h"
#include "data/LevelRows.h"

namespace glyphora {

/// The range of a coin roll, tuned to the current level and the balance: a richer player gets less.
/// `origin` is the range when no row of `TableIntelligentReward` applies.
CoinRange getIntelligentGoldRange(CoinRange origin, kType::kIntelligentCategory type);

int rollCoins(CoinRange range);

}  // namespace glyphora
