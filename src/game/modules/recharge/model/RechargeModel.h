#pragma once

#include "core/utils/HashMap.h"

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
};

} // namespace tessarune
