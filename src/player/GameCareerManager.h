#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/RewardRows.h"
#include "platform/Singleton.h"

namespace glyphora {

/// An achievement that was granted.
struct CareerRecord {
    int id = 0;             ///< Its row of `TableGameCareer`.
    int coin = 0;           ///< Still to be claimed.
    std::int64_t date = 0;  ///< Seconds since the epoch.
};

/// Grants each achievement once, when a count equals its threshold exactly, and pays its coins when the
/// player claims them.
class GameCareerManager : public platform::Singleton<GameCareerManager> {
public:
    /// In the order of their granting.
    const std::vector<CareerRecord>& getDatas() { return datas(); }
    /// Null when it has not been granted. Valid until the next grant.
    const CareerRecord* findCareerByID(int id);

    void sign(int claims) { reachedCareerByCondition(CareerKind::kLogin, claims); }
    void words(int found) { reachedCareerByCondition(CareerKind::kWords, found); }
    void pass(int levels) { reachedCareerByCondition(CareerKind::kLevelClear, levels); }
    void challenge(int chains) { reachedCareerByCondition(CareerKind::kDailyChallenge, chains); }
    void firstChangeTheme() { reachedCareerByCondition(CareerKind::kTheme, 1); }
    void firstExcellent() { reachedCareerByCondition(CareerKind::kExcellent, 1); }
    void firstChallenge() { reachedCareerByCondition(CareerKind::kFirstChallenge, 1); }

    /// At every start, after the load. The first time, grants the first achievement and all that the player
    /// had earned before.
    void firstLanuch();

    bool hasCoinUnTake();
    void takeCoin(int id);

private:
    std::vector<CareerRecord>& datas();
    void reachedCareerByCondition(CareerKind careerType, int count);
    void grantAllUpTo(CareerKind careerType, int count);
    bool addCareerIfNeed(const GameCareerInfo& career);

    /// Read on first use, when the encoding of stored values has been settled.
    std::optional<std::vector<CareerRecord>> _datas;
};

inline GameCareerManager& gameCareerManager() {
    return GameCareerManager::getInstance();
}

}  // namespace glyphora
