/*
 * Converts between moments in seconds, local calendar days and written date numbers. Moments pass
 * through the C library's local time, while arithmetic on days uses the chrono calendar, which
 * knows no time zone. A day of 23 or 25 hours therefore still counts as one day.
 */
#include "core/Date.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/Clock.h"
#include "platform/Services.h"

namespace glyphora {
namespace {

namespace chrono = std::chrono;

/// Early in the year 9999, so that every date number has eight digits whatever a clock or a server says.
constexpr std::int64_t kLatestTime = 253370851200;

chrono::sys_days daysOf(Date date) {
    return chrono::year(date.year) / date.month / date.day;
}

Date dateOf(chrono::year_month_day date) {
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::tm localTime(std::int64_t time) {
    // A negative time is read as the epoch itself, and a time past the limit as the limit.
    const std::time_t moment = std::clamp<std::int64_t>(time, 0, kLatestTime);
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

}  // namespace

std::int64_t deviceTime() {
    return platform::services().clock.now();
}

int hourAt(std::int64_t time) {
    return localTime(time).tm_hour;
}

std::int64_t timeOfLocalMinute(std::int64_t digits) {
    // For 202403051407 the division leaves 20240305, the day, and the remainder below is 1407,
    // which splits into hour 14 and minute 7.
    const Date day = Date::fromNumber(static_cast<int>(digits / 10000));
    const auto clock = static_cast<int>(digits % 10000);
    // This structure counts months from 0 and years from 1900. The -1 lets mktime find out whether
    // summer time applies.
    std::tm local{.tm_min = clock % 100,
                  .tm_hour = clock / 100,
                  .tm_mday = day.day,
                  .tm_mon = day.month - 1,
                  .tm_year = day.year - 1900,
                  .tm_isdst = -1};
    return std::mktime(&local);
}

Date Date::at(std::int64_t time) {
    const std::tm local = localTime(time);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int Date::weekday() const {
    return static_cast<int>(chrono::weekday(daysOf(*this)).c_encoding());
}

int Date::daysInMonth() const {
    // For February 2024 this counts from 1 February to 1 March and gives 29.
    return firstOfMonth(1).daysSince(firstOfMonth());
}

int Date::daysSince(Date earlier) const {
    return static_cast<int>((daysOf(*this) - daysOf(earlier)).count());
}

Date Date::plusDays(int days) const {
    return dateOf(daysOf(*this) + chrono::days(days));
}

Date Date::firstOfMonth(int monthsAhead) const {
    // Starting from day 1 keeps the result a real date, since every month has one. Months carry
    // into the year: December 2024 plus 1 gives January 2025.
    return dateOf(chrono::year(year) / month / 1 + chrono::months(monthsAhead));
}

}  // namespace glyphora
