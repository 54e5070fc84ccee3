/*
 * Keeps the start times, day flags and daily counts in memory and in the stored values together,
 * by assigning the field inside the storing call. `load` works from the previous start, so it
 * reads the old start time before writing the new one. It then brings both daily counts up to
 * date, after which the refresh and reset methods can be called again while the game runs past
 * midnight.
 */
#include "player/DayState.h"

#include <fmt/core.h>

#include "core/Date.h"
#include "core/Log.h"
#include "core/StoredValues.h"
#include "data/Tables.h"
#include "player/StoredFields.h"

namespace glyphora {
namespace {

/// A player who was away this long gets a day without advertising.
constexpr int kAdFreeAbsence = 3 * kSecondsPerDay;

}  // namespace

void DayState::saveLastDateGetNotificationIcon(const std::string& date) {
    setStr("lastDateGetNotificationIcon", _lastDateGetNotificationIcon = date);
}

void DayState::refreshFreeHintsCountAndDate() {
    const int today = Date::today().number();
    // A stored day 12 with today 13 clears the count; a stored day 12 with today 10 fills it to
    // the maximum. On the same day neither test holds and the count stands. The stored day becomes
    // today in all three cases, so after a clock was set back the following day gives hints again.
    if (_nFreeHintsDate < today) storeFreeHintsCount(0);
    if (_nFreeHintsDate > today) storeFreeHintsCount(tableConstant().CONST_FREE_HINT_DAILY_COUNT_MAX);
    setStr("freeHintDate", _nFreeHintsDate = today);
}

void DayState::addFreeHintsCount() {
    if (!isFreeHintsUseUp()) storeFreeHintsCount(_nFreeHintsCount + 1);
}

bool DayState::isFreeHintsUseUp() const {
    return _nFreeHintsCount >= tableConstant().CONST_FREE_HINT_DAILY_COUNT_MAX;
}

void DayState::storeFreeHintsCount(int count) {
    setStr("freeHintCount", _nFreeHintsCount = count);
    cclog(fmt::format("Free hints used today: {}", count));
}

void DayState::resetLuckyBoxTimes() {
    const std::int64_t now = deviceTime();
    // Until the clock has passed the last opening there is no reset, so setting it back cannot
    // renew the boxes. The second test skips the date conversion within the same second.
    if (now <= _lastLuckyBoxTime || now == _nLastTime) return;
    const Date today = Date::at(now);
    const Date last = Date::at(_nLastTime);
    // One greater part is enough: from 31 January to 1 February the day falls but the month rises.
    if (today.year > last.year || today.month > last.month || today.day > last.day) {
        setStr("luckyboxTimes", _luckyBoxTimes = 0);
    }
    _nLastTime = now;
}

void DayState::saveLuckyBoxTimes() {
    setStr("luckyboxTimes", ++_luckyBoxTimes);
}

void DayState::saveLastLuckyBoxTime() {
    setStr("lastLuckyBoxTime", _lastLuckyBoxTime = deviceTime());
}

void DayState::load() {
    const std::int64_t now = deviceTime();
    const int today = Date::at(now).number();

    _nLastTime = _nStartUpTime = readLargeNumber("startTime", now);
    setStr("startTime", now);
    _nFirstStartUpTime = readLargeNumber("firstStartUpTime");
    if (_nFirstStartUpTime == 0) setStr("firstStartUpTime", now);
    // With no stored start, the previous start equals `now`, so a new player does not count as
    // having been away.
    if (now - kAdFreeAbsence >= _nStartUpTime) setStr("AdsBonusDate", today);
    countDaysOfUse(today);
    recordLaunchDay(today);
    _lastDateGetNotificationIcon = getStr("lastDateGetNotificationIcon", "");

    _luckyBoxTimes = readNumber("luckyboxTimes");
    _lastLuckyBoxTime = readLargeNumber("lastLuckyBoxTime");
    // Needs `_lastLuckyBoxTime` for its guard and `_nLastTime`, still the previous start, as the
    // day to compare with.
    resetLuckyBoxTimes();

    _nFreeHintsCount = readNumber("freeHintCount");
    _nFreeHintsDate = readNumber("freeHintDate");
    refreshFreeHintsCountAndDate();
}

void DayState::countDaysOfUse(int today) {
    _strSecondDayLogion = readFlag("secondDayLogion", kTrueFalse);
    _strThirdDayLogion = readFlag("thirdDayLogion", kTrueFalse);
    _oneDayFirstStart = Date::at(_nStartUpTime).number() < today;
    if (!_oneDayFirstStart) return;
    // Tested before the second-day flag is set below, so one new day moves the player on by one
    // flag at most.
    if (_strSecondDayLogion) storeFlag("thirdDayLogion", kTrueFalse, _strThirdDayLogion = true);
    storeFlag("secondDayLogion", kTrueFalse, _strSecondDayLogion = true);
}

void DayState::recordLaunchDay(int today) {
    // Even a damaged day shows that the game has run before.
    _firstLanuchApp = getStr("lastLaunchData", "0") == "0";
    if (_firstLanuchApp) setStr("firstLunchDate", today);
    // The maximum keeps the latest day when the clock has been set back.
    setStr("lastLaunchData", _nLastLaunchData = std::max(readNumber("lastLaunchData"), today));
}

}  // namespace glyphora
