/*
 * Chooses the range of a coin roll by level and balance, then rolls within it. The table is
 * searched from its end, so among the rows whose two thresholds are reached the last one wins, and
 * the order of the rows matters.
 */
#include "player/RewardRange.h"

#include "player/FinanceManager.h"
#include "player/SaveManager.h"

namespace glyphora {
namespace {

/// A hidden level counts as lying beyond every tier.
constexpr int kHiddenLevelSectionID = 999999999;

}  // namespace

CoinRange getIntelligentGoldRange(CoinRange origin, kType::kIntelligentCategory type) {
    const int section = saveManager()._nHiddenMode ? kHiddenLevelSectionID : saveManager()._nCurSectionID;
    const int coins = financeManager().getValueByFinanceType(kType::kFinance::kCoin);
    const auto& rows = tables().TableIntelligentReward;
    // Given rows for level 10 with 0 coins and then level 10 with 500, a player at level 12 gets
    // the second row with 600 coins and the first with 300.
    const auto row = std::find_if(rows.rbegin(), rows.rend(), [&](const IntelligentRewardInfo& each) {
        return each.FunctionType == type && each.SectionID <= section && each.Icon <= coins;
    });
    return row == rows.rend() ? origin : valueByPlatform(row->Range);
}

int rollCoins(CoinRange range) {
    return getRandomNumBetween(range.min, range.max);
}

}  // namespace glyphora
