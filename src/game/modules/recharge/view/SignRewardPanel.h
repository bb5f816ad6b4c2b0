#pragma once

#include "core/utils/StaticTable.h"
#include "platform/display/Node.h"

namespace tessarune {

class ClaimSlot;
class SingleButton;

/// The reward for a number of days signed in.
class SignRewardObjCell : public Node {
public:
    void initReward(const StaticRow& row);
    void updateState(int state);
    /// Null until the reward has been claimable.
    SingleButton* btn() const;

    /// The number of days.
    int index = 0;

private:
    void claim();

    ClaimSlot* slot_ = nullptr;
};

/// The tab of the sign-in cycle's rewards. Its cells show no state until the first `update`.
class SignRewardPanel : public Node {
public:
    SignRewardPanel();

    void update();

private:
    std::vector<SignRewardObjCell*> cells_;
};

} // namespace tessarune
