#pragma once

#include <cstdint>
#include <string>

namespace glyphora {

/// When the game was started, and the counts that begin again each day. Times are seconds by the device's
/// clock, and days are date numbers.
class DayState {
public:
    std::int64_t _nStartUpTime = 0;       ///< Of the previous start.
    std::int64_t _nFirstStartUpTime = 0;  ///< Stays 0 for the whole first run.
    bool _firstLanuchApp = false;
    bool _oneDayFirstStart = false;  ///< The previous start was on an earlier day.
    bool _strSecondDayLogion = false;
    bool _strThirdDayLogion = false;
    int _nLastLaunchData = 0;
    std::string _lastDateGetNotificationIcon;  ///< The day of the last welcome gift, or "".

    int _nFreeHintsCount = 0;
    int _nFreeHintsDate = 0;
    int _luckyBoxTimes = 0;  ///< Gift boxes opened today.
    std::int64_t _lastLuckyBoxTime = 0;

    void saveLastDateGetNotificationIcon(const std::string& date);

    /// A new day brings new free hints. A clock set back uses them all up.
    void refreshFreeHintsCountAndDate();
    void addFreeHintsCount();
    bool isFreeHintsUseUp() const;

    /// Starts the count of gift boxes again when the day has changed. Cheap enough for every frame.
    void resetLuckyBoxTimes();
    void saveLuckyBoxTimes();
    void saveLastLuckyBoxTime();

protected:
    void load();

private:
    void countDaysOfUse(int today);
    void recordLaunchDay(int today);
    void storeFreeHintsCount(int count);

    std::int64_t _nLastTime = 0;  ///< When `resetLuckyBoxTimes` last looked.
};

}  // namespace glyphora
