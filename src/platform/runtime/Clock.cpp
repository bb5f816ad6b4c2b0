/*
 * Converts between milliseconds since 1970 and local calendar fields through the C library, and
 * supplies a real and a hand-moved clock on top of that.
 */
#include "platform/runtime/Clock.h"

#include <ctime>

namespace tessarune {

namespace chrono = std::chrono;

namespace {

constexpr int FIRST_TM_YEAR = 1900;
constexpr LocalTime MANUAL_START{.year = 2025, .month = 3, .day = 10, .hour = 10};

} // namespace

LocalTime LocalTime::fromEpochMillis(std::int64_t epochMillis)
{
    const std::time_t seconds = epochMillis / 1000;
    std::tm time{};
    if (!localtime_r(&seconds, &time))
        return {};
    return {time.tm_year + FIRST_TM_YEAR,
            time.tm_mon + 1,
            time.tm_mday,
            time.tm_hour,
            time.tm_min,
            time.tm_sec,
            time.tm_wday};
}

std::int64_t LocalTime::toEpochMillis() const
{
    // A `tm_isdst` of -1 lets `mktime` work out whether summer time applies.
    std::tm time{.tm_sec = second,
                 .tm_min = minute,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - FIRST_TM_YEAR,
                 .tm_isdst = -1};
    return std::int64_t{std::mktime(&time)} * 1000;
}

int LocalTime::dayNumber() const
{
    // The date alone counts, without a time zone: 1970-01-02 gives 1 everywhere.
    return static_cast<int>(chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count());
}

std::int64_t SystemClock::millis() const
{
    return chrono::floor<chrono::milliseconds>(chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemClock::epochMillis() const
{
    return chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch() +
                                               calendarShift_)
        .count();
}

// The start is given in local time, so the calendar begins at ten o'clock in whatever time zone
// the machine has.
ManualClock::ManualClock() : epochAtStart_(MANUAL_START.toEpochMillis()) {}

void ManualClock::advance(Seconds span)
{
    // Each step is rounded by itself: a sixtieth of a second adds 17 ms, so sixty of them add
    // 1020.
    millis_ += chrono::round<chrono::milliseconds>(span).count();
}

} // namespace tessarune
