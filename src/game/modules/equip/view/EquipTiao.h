#pragma once

#include "platform/display/Node.h"

#include <memory>

namespace tessarune {

class SkillVo;

/// One piece of equipment as a tall tablet. A tap emits `events::TRIGGERED`.
class EquipTiao : public Node {
public:
    static constexpr double PITCH = 260;

    EquipTiao();

    void update(std::shared_ptr<SkillVo> piece);
    /// Marks it as the piece that is in the slot being chosen for.
    void showFlagSelf(bool isSelf);
    const std::shared_ptr<SkillVo>& getEquipVo() const { return piece_; }

    Rect localBounds() const override { return ground_->bounds(); }

private:
    void onTouch(const Touch& touch);

    std::shared_ptr<SkillVo> piece_;
    Node* flagSelf_;
    Node* ground_;
    Node* content_;
    Node* pressed_;
};

} // namespace tessarune
