#pragma once

#include "core/utils/HashMap.h"
#include "core/utils/StaticTable.h"

namespace tessarune {

/// The state of the store and of the welfare rewards.
class RechargeModel {
public:
    // The states of a sign-in reward.
    static constexpr int SIGN_AHEAD = 0;
    static constexpr int SIGN_CLAIMABLE = 1;
    static constexpr int SIGN_TAKEN = 2;

    /// The state of each day's sign-in reward; a day that is absent is still ahead.
    HashMap<int, int> rewardSign;

    /// The next online reward's row of "onlineAwards"; none when all are taken.
    StaticRow onLineReward;
    /// Seconds until it can be claimed, counted from the `millis()` in `olReciveTimer`; 0 when it can.
    int olNextRewardTime = 0;
    std::int64_t olReciveTimer = 0;

    bool isHadBuyMonthCard = false;
    /// Today's share of the month card has been taken.
    bool isHadGetTodayFromJbp = false;
};

} // namespace tessarune
