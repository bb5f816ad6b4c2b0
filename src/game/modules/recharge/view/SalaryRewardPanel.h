#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class RewardObjCell;

/// The tab of the arena's daily salary: the player's own, and what each range of ranks earns.
class SalaryRewardPanel : public Node {
public:
    SalaryRewardPanel();

    /// Shows the player's own cell, from the arena's state.
    void updateMyReward();

private:
    Ref<RewardObjCell> own_;
};

} // namespace tessarune
