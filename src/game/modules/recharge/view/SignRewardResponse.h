#pragma once

#include "game/modules/recharge/model/SignReward.h"
#include "game/modules/reward/view/RewardOverlay.h"

namespace tessarune {

/// Presents the sign-in reward that has just been claimed.
class SignRewardResponse : public RewardOverlay {
public:
    SignRewardResponse() { offerOkToTutorial(); }

    /// Takes a row of "qiandaoAwards".
    void setup(const StaticRow& row) { presentRow(signResponseRewardsOf(row), SPACING); }

private:
    static constexpr double SPACING = 200;
};

} // namespace tessarune
