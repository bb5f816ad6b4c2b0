#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class GuankaRewardIconTiao;
class GuankaVo;
class TextTiao;
class ThreeStarRewardShow;

/// The detail that unfolds beside a tapped tile: a stage's cost, limit, rewards and sweep button, or the
/// chapter's three-star reward.
class GuankaRewardPanel : public Node {
public:
    GuankaRewardPanel();

    /// How many fights one sweep asks for: at most five, and no more than stamina and limit allow.
    static int sweepCount(int stamina, int cost, int fightsLeft);

    void show(const std::shared_ptr<GuankaVo>& vo);
    const std::shared_ptr<GuankaVo>& getCurrentGuanka() const { return guankaVo_; }

private:
    void buildStageMode();
    void sweep();

    std::shared_ptr<GuankaVo> guankaVo_;
    Node* stageMode_ = nullptr;
    TextTiao* tfTili_ = nullptr;
    TextTiao* tfFightNum_ = nullptr;
    TextTiao* tfExp_ = nullptr;
    TextTiao* tfSliver_ = nullptr;
    GuankaRewardIconTiao* iconTiao_ = nullptr;
    Node* btnWipe_ = nullptr;
    ThreeStarRewardShow* threeStarReward_ = nullptr;
};

} // namespace tessarune
