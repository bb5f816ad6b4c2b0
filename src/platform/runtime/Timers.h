#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Owner.h"

#include <map>

namespace tessarune {

/// Milliseconds since the program started.
std::int64_t millis();

/// Calls `callback` once after `delay`. Unlike `delayCall`, this also runs while the display is stopped.
Handle setTimeout(const Owner& owner, Seconds delay, std::function<void()> callback);

/// Calls `callback` every `period`, at most once a frame; ticks that were missed are not made up.
Handle setInterval(const Owner& owner, Seconds period, std::function<void()> callback);

/// Calls waiting for their time, on whichever clock `runDue` is given.
class TimerQueue {
public:
    /// A `period` of 0 means once.
    Handle add(const Owner& owner, std::int64_t due, std::int64_t period, std::function<void()> callback);
    /// Runs what is due, earliest first; a call added meanwhile waits for the next run.
    void runDue(std::int64_t now);

private:
    struct Timer {
        Handle handle;
        std::int64_t period;
        std::function<void()> callback;
    };
    std::multimap<std::int64_t, Timer> timers_;
};

std::int64_t toMillis(Seconds span);

} // namespace tessarune
