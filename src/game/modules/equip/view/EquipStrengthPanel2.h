#pragma once

#include "game/modules/equip/view/EquipWorkPanel.h"

#include <memory>

namespace tessarune {

class SkillVo;
class TextField;

/// Strengthens a piece for silver: one level, or level after level until something stops it.
class EquipStrengthPanel2 : public EquipWorkPanel {
public:
    EquipStrengthPanel2();

    void show(std::shared_ptr<SkillVo> piece);
    /// Celebrates the target's new level; any other card is ignored.
    void updateEquipTiaoByExpChange(const std::shared_ptr<SkillVo>& piece);

private:
    void strengthen(bool toMaximum);
    void afterEffect();

    TextField* level_;
    TextField* cost_;
    Node* strengthenButton_;
    bool gotoMax_ = false;
    Handle effectDelay;
};

} // namespace tessarune
