#pragma once

#include <chrono>
#include <cstdint>

namespace tessarune {

using namespace std::chrono_literals;

/// Any span of time: write `0.3s` or `200ms`, or `Seconds(value)`.
using Seconds = std::chrono::duration<double>;

/// A moment as the wall calendar of the machine's time zone shows it.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// 0 is Sunday.
    int weekday = 4;

    static LocalTime fromEpochMillis(std::int64_t epochMillis);
    std::int64_t toEpochMillis() const;

    int secondOfDay() const { return (hour * 60 + minute) * 60 + second; }
    /// Days since 1970-01-01 on this calendar; it rises at local midnight.
    int dayNumber() const;
};

/// The only source of time for the client and the local server.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since the clock was made; never goes back.
    virtual std::int64_t millis() const = 0;
    /// Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t epochMillis() const = 0;

    LocalTime localTime() const { return LocalTime::fromEpochMillis(epochMillis()); }
};

/// Real time, with the calendar optionally moved by a fixed amount.
class SystemClock : public Clock {
public:
    explicit SystemClock(std::chrono::milliseconds calendarShift = {}) : calendarShift_(calendarShift) {}

    std::int64_t millis() const override;
    std::int64_t epochMillis() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::milliseconds calendarShift_;
};

/// Time that moves only when told to. Its calendar starts on a fixed morning.
class ManualClock : public Clock {
public:
    ManualClock();

    std::int64_t millis() const override { return millis_; }
    std::int64_t epochMillis() const override { return epochAtStart_ + millis_; }

    void advance(Seconds span);
    /// Turns the calendar without letting any time pass for timers.
    void setEpochMillis(std::int64_t epochMillis) { epochAtStart_ = epochMillis - millis_; }

private:
    std::int64_t millis_ = 0;
    std::int64_t epochAtStart_;
};

} // namespace tessarune
