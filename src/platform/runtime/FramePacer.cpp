#include "platform/runtime/FramePacer.h"

#include <algorithm>

namespace tessarune {

double FramePacer::waitAfter(double nowMillis)
{
    due_ += TICK_MILLIS;
    if (nowMillis - due_ >= TICK_MILLIS)
        due_ = nowMillis;
    return std::max(due_ - nowMillis, 0.0);
}

} // namespace tessarune
