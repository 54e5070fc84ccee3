/*
 * Works out which gift row, if any, the saved start times earn, then credits its coins, logs them,
 * marks the day and opens the box. The box only displays the amount, so the credit doesn't depend
 * on it.
 */
#include "menus/WelcomeGift.h"

#include "core/Date.h"
#include "data/Tables.h"
#include "online/EventLog.h"
#include "player/FinanceManager.h"
#include "player/SaveManager.h"
#include "screen/UIManager.h"

namespace glyphora {
namespace {

constexpr int kEveningHour = 20;
constexpr int kNoGift = 0;
constexpr int kNewcomerDays = 3;

struct Absence {
    int days;
    int row;
};
// Longest absence first, because the first match wins: 8 days away fails the 10, passes the 7 and
// gives row 6.
constexpr Absence kAbsences[] = {{10, 7}, {7, 6}, {4, 5}, {2, 4}};

/// In the first 24 hours the gift waits for the evening, or for the next day.
bool hasEveningComeSince(std::int64_t firstStart, std::int64_t now) {
    if (Date::at(firstStart).day != Date::at(now).day) return true;
    return hourAt(firstStart) < kEveningHour && hourAt(now) >= kEveningHour;
}

/// The row of `TablePushGift`. A newcomer's is the day since the first start, counted from 1.
int giftRow(const DayState& starts, std::int64_t now) {
    const std::int64_t sinceFirstStart = now - starts._nFirstStartUpTime;
    const std::int64_t away = now - starts._nStartUpTime;
    // A first start at this very moment, or a clock set back, earns nothing.
    if (sinceFirstStart <= 0 || away <= 0) return kNoGift;

    for (int day = 1; day <= kNewcomerDays; ++day) {
        // The upper limit is inclusive: exactly 24 hours is still day 1, and 30 hours is day 2.
        if (sinceFirstStart > day * kSecondsPerDay) continue;
        // Returns in either case, so absences count only once the newcomer days are over.
        return day > 1 || hasEveningComeSince(starts._nFirstStartUpTime, now) ? day : kNoGift;
    }
    for (const Absence& absence : kAbsences) {
        if (away >= absence.days * kSecondsPerDay) return absence.row;
    }
    return kNoGift;
}

}  // namespace

void giveWelcomeGiftIfDue() {
    SaveManager& save = saveManager();
    const std::string today = std::to_string(Date::today().number());
    if (today == save._lastDateGetNotificationIcon) return;
    const PushGiftInfo* gift = rowAt(tables().TablePushGift, giftRow(save, deviceTime()));
    const int coins = gift ? valueByPlatform(gift->Coins) : 0;
    if (coins <= 0) return;

    financeManager().addValueByFinanceType(kType::kFinance::kCoin, coins);
    eventLog().postWelcomeGift(coins);
    // Marked only when a gift was given, so a day on which none was due yet is tried again at the
    // next call.
    save.saveLastDateGetNotificationIcon(today);
    uiManager().showDialogByName(screens::WelcomeLayer, {coins}, kZorder::kNoticeLayer);
}

}  // namespace glyphora
