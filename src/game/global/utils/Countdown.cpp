/*
 * Works out the time left of a wait from the local clock, in milliseconds or whole seconds.
 */
#include "game/global/utils/Countdown.h"

#include "platform/runtime/Timers.h"

namespace tessarune::Countdown {

std::int64_t millisLeft(std::int64_t seconds, std::int64_t since)
{
    return seconds * 1000 - (millis() - since);
}

std::int64_t secondsLeft(std::int64_t seconds, std::int64_t since)
{
    // The division cuts off: of 10 seconds, 10 are left after 900 ms and 9 after 1000 ms.
    return seconds - (millis() - since) / 1000;
}

} // namespace tessarune::Countdown
