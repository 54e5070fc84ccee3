/*
 * Holds the balances in a map and passes changes through `setValueByFinanceType`, which stores the
 * value and then announces it. Additions and subtractions meet in `change`, which keeps the sum
 * within the range of an int. Promised coins lie under a key of their own, outside the balance,
 * until they are paid.
 */
#include "player/FinanceManager.h"

#include <algorithm>
#include <climits>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/StoredValues.h"
#include "player/StoredFields.h"

namespace glyphora {

using kType::kFinance;

namespace {

constexpr const char* kPromisedKey = "promisedCoin";

}  // namespace

void FinanceManager::load(int initialCoins) {
    for (const auto& [type, initial] : {std::pair(kFinance::kCoin, initialCoins), {kFinance::kStar, 0}}) {
        // Writing back what was read stores a new player's first balance and announces it. The
        // wide range lets a negative balance through.
        setValueByFinanceType(type, readNumber(std::string(keyOf(type)), {initial, INT_MIN, INT_MAX}));
    }
    // Must follow the loop: with the map still empty, the sum would start from 0 and overwrite the
    // stored coins.
    payPromisedCoins();
}

int FinanceManager::getValueByFinanceType(kFinance type) const {
    const auto balance = _tCurrency.find(type);
    return balance == _tCurrency.end() ? 0 : balance->second;
}

void FinanceManager::setValueByFinanceType(kFinance type, int value) {
    setStr(std::string(keyOf(type)), _tCurrency[type] = value);
    EventManager::getInstance().dispatchEvent(FinanceUpdate{type, value});
}

int FinanceManager::addValueByFinanceType(kFinance type, int amount) {
    const int balance = change(type, amount);
    playEffect(strSoundCoin);
    return balance;
}

int FinanceManager::subValueByFinanceType(kFinance type, int amount) {
    // With a balance of 50 and a cost of 80 the difference is 0, so 50 is stored and announced
    // again. Widening comes before the minus sign because the lowest int has no positive
    // counterpart.
    return change(type, isEnoughForCost(type, amount) ? -static_cast<long long>(amount) : 0);
}

void FinanceManager::promiseCoins(int amount) {
    // There is room for one promise. If 20 is waiting and 30 is promised, the 20 goes to the
    // balance first instead of being overwritten.
    payPromisedCoins();
    setStr(kPromisedKey, amount);
}

int FinanceManager::getPromisedCoins() const {
    return readNumber(kPromisedKey, {0, 0, INT_MAX});
}

void FinanceManager::payPromisedCoins() {
    const int amount = getPromisedCoins();
    if (amount == 0) return;
    // Deleted before the payment, so that a listener to the balance update finds no promise to pay
    // again.
    deleteStr(kPromisedKey);
    addValueByFinanceType(kFinance::kCoin, amount);
}

int FinanceManager::change(kFinance type, long long difference) {
    const auto balance =
        static_cast<int>(std::clamp<long long>(getValueByFinanceType(type) + difference, INT_MIN, INT_MAX));
    setValueByFinanceType(type, balance);
    return balance;
}

}  // namespace glyphora
