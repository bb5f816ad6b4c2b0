/*
 * Keeps timers sorted by due time on the runtime's clock and runs them when its frame calls
 * runDue. The handle given back shares its state with the queued one, so cancelling it stops the
 * call.
 */
#include "platform/runtime/Timers.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

std::int64_t toMillis(Seconds span)
{
    return std::llround(span.count() * 1000);
}

std::int64_t millis()
{
    return runtime().millis();
}

Handle setTimeout(const Owner& owner, Seconds delay, std::function<void()> callback)
{
    return runtime().timers().add(owner, millis() + toMillis(delay), 0, std::move(callback));
}

Handle setInterval(const Owner& owner, Seconds period, std::function<void()> callback)
{
    // At least 1, since a period of 0 means once; 0.0004 s would round to 0.
    const std::int64_t step = std::max<std::int64_t>(1, toMillis(period));
    return runtime().timers().add(owner, millis() + step, step, std::move(callback));
}

Handle TimerQueue::add(const Owner& owner, std::int64_t due, std::int64_t period,
                       std::function<void()> callback)
{
    Handle handle(owner);
    timers_.emplace(due, Timer{handle, period, std::move(callback)});
    return handle;
}

void TimerQueue::runDue(std::int64_t now)
{
    std::erase_if(timers_, [](const auto& entry) { return !entry.second.handle.active(); });

    std::vector<decltype(timers_)::node_type> due;
    // All are taken out before any runs, so a timer added by a callback waits even if it is
    // already due.
    while (!timers_.empty() && timers_.begin()->first <= now)
        due.push_back(timers_.extract(timers_.begin()));

    for (auto& entry : due) {
        const Timer& timer = entry.mapped();
        if (!timer.handle.active())
            continue;
        // Cancelled before its call, a one-time timer is inactive afterwards and never reaches the
        // division by its period.
        if (timer.period == 0)
            timer.handle.cancel();
        timer.callback();
        if (timer.handle.active()) {
            // Moves to the first tick after now on the same grid: due at 100 with a period of 100,
            // run at 350, it is next due at 400.
            entry.key() += ((now - entry.key()) / timer.period + 1) * timer.period;
            timers_.insert(std::move(entry));
        }
    }
}

} // namespace tessarune
