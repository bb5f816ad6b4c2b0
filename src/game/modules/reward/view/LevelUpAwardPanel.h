#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class ClaimSlot;
class ScrollPanel;
struct LevelAwardVo;

/// One level award: its level, what it gives, and whether it can be claimed.
class RoleLevelAwardCell : public Node {
public:
    enum State { LEVEL_TOO_LOW, CLAIMABLE, CLAIMED };

    static constexpr double cellWidth = 880;
    static constexpr double cellHeight = 156;

    void initReward(const LevelAwardVo& award);
    void updateState(State state);
    int getAwardId() const { return awardId_; }

private:
    void claim();

    int awardId_ = 0;
    ClaimSlot* slot_ = nullptr;
};

/// The welfare screen's tab of level awards.
class LevelUpAwardPanel : public Node {
public:
    /// Builds the list, the first time.
    void reset();
    /// Sets each cell's state, and scrolls to the lowest award to claim, or else to reach.
    void update();

private:
    ScrollPanel* list_ = nullptr;
    std::vector<RoleLevelAwardCell*> cells_;
};

} // namespace tessarune
