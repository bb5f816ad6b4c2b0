#pragma once

#include <cstdint>

namespace tessarune {

/// The world boss, as the server last told it.
class WorldBossModel {
public:
    /// 0 not started, 1 counting down to the start, 2 fighting.
    int state = 0;
    /// Seconds left of the present phase, counted from the `millis()` at which they arrived.
    int countDown = 0;
    std::int64_t cdStartTimer = 0;
};

} // namespace tessarune
