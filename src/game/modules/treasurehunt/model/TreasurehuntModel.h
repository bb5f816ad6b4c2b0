#pragma once

#include <cstdint>

namespace tessarune {

/// The exploration's charges, as the server last told them; the client never counts them itself.
class TreasurehuntModel {
public:
    static constexpr int NUM_MAX = 32;
    /// Each purchase of charges costs this much more gold than the last.
    static constexpr int BUYNUM = 40;

    /// Until the next charge; never below 0.
    std::int64_t secondsToNext() const;
    /// In gold.
    std::int64_t nextPrice() const { return (std::int64_t{hadbuyNum} + 1) * BUYNUM; }

    int currentNum = NUM_MAX;
    /// Seconds until the next charge, counted from the `millis()` in `recevieTimer`.
    int recevieRemainTimes = 0;
    std::int64_t recevieTimer = 0;
    int hadbuyNum = 0;
    /// An automatic exploration is running.
    bool isInYijian = false;
};

} // namespace tessarune
