#include "platform/runtime/FramePacer.h"

#include <algorithm>

namespace tessarune {

double FramePacer::waitAfter(double nowMillis)
{
    due_ += TICK_MILLIS;
    // A clock that stands, as a test's may, would otherwise put each tick further off than the last; the
    // margin is more than waiting in whole milliseconds can leave a turn early by.
    if (nowMillis - due_ >= TICK_MILLIS)
        due_ = nowMillis;
    else if (due_ - nowMillis > 2 * TICK_MILLIS)
        due_ = nowMillis + TICK_MILLIS;
    return std::max(due_ - nowMillis, 0.0);
}

} // namespace tessarune
