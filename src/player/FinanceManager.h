#pragma once

#include <map>

#include "core/Definitions.h"
#include "platform/Singleton.h"

namespace glyphora {

/// The player's balances. Every change is stored at once and announced with a `FinanceUpdate`.
class FinanceManager : public platform::Singleton<FinanceManager> {
public:
    /// `initialCoins` is the balance of a player who has none stored.
    void load(int initialCoins);

    int getValueByFinanceType(kType::kFinance type) const;
    bool isEnoughForCost(kType::kFinance type, int cost) const { return cost <= getValueByFinanceType(type); }

    void setValueByFinanceType(kType::kFinance type, int value);
    /// Plays the coin sound, and gives the new balance.
    int addValueByFinanceType(kType::kFinance type, int amount);
    /// Takes nothing when the balance does not cover the amount. Gives the new balance.
    int subValueByFinanceType(kType::kFinance type, int amount);

    /// Stores coins that are earned but not to be shown yet. A run that ends first leaves them to the next.
    void promiseCoins(int amount);
    int getPromisedCoins() const;
    /// Adds what was promised to the balance.
    void payPromisedCoins();

private:
    int change(kType::kFinance type, long long difference);

    std::map<kType::kFinance, int> _tCurrency;
};

inline FinanceManager& financeManager() {
    return FinanceManager::getInstance();
}

}  // namespace glyphora
