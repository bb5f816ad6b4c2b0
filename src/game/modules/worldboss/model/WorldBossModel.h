#pragma once

namespace tessarune {

/// The world boss, as the server last told it.
class WorldBossModel {
public:
    /// 0 not started, 1 counting down to the start, 2 fighting.
    int state = 0;
};

} // namespace tessarune
