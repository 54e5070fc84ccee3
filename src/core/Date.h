#pragma once

#include <cstdint>

namespace glyphora {

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

/// The device's clock, in seconds since the epoch.
std::int64_t deviceTime();
/// The hour of the day, from 0 to 23, in local time.
int hourAt(std::int64_t time);
/// The start of a minute that is written YYYYMMDDhhmm in local time.
std::int64_t timeOfLocalMinute(std::int64_t digits);

/// A day of the calendar. Months and days count from 1.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    /// The day on which a moment falls, in local time.
    static Date at(std::int64_t time);
    /// By the device's clock.
    static Date today() { return at(deviceTime()); }
    static Date fromNumber(int number) { return {number / 10000, number / 100 % 100, number % 100}; }

    bool operator==(const Date&) const = default;

    /// The date number, YYYYMMDD. Later days have larger numbers.
    int number() const { return year * 10000 + month * 100 + day; }
    /// 0 for Sunday to 6 for Saturday.
    int weekday() const;
    int daysInMonth() const;
    /// Negative when `earlier` is in fact later.
    int daysSince(Date earlier) const;
    Date plusDays(int days) const;
    /// The first day of the month that lies that many months ahead.
    Date firstOfMonth(int monthsAhead = 0) const;
};

}  // namespace glyphora
