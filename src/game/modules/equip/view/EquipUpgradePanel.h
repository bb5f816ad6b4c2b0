#pragma once

#include "game/modules/equip/view/EquipWorkPanel.h"

#include <memory>

namespace tessarune {

class EquipIcon;
class SkillVo;
class TextField;

/// Refines a piece to a higher grade by letting it eat another of the same model.
class EquipUpgradePanel : public EquipWorkPanel {
public:
    EquipUpgradePanel();

    void show(std::shared_ptr<SkillVo> piece);
    /// Celebrates the target's new grade; any other card is ignored.
    void updateEquipTiaoByExpChange(const std::shared_ptr<SkillVo>& piece);
    /// Picks the first other piece of the model, worn or not.
    void findBeEatEquipAuto();
    /// Null for none.
    void resetBeEatEquip(std::shared_ptr<SkillVo> eaten);

private:
    void refine();
    void setButtonsTouchable(bool touchable);

    TextField* grade_;
    TextField* level_;
    TextField* cost_;
    EquipIcon* eatenIcon_;
    Node* refineButton_;
    std::shared_ptr<SkillVo> beEatVo;
    int oldGrade = 0;
    int currentNeedSliver = 0;
};

} // namespace tessarune
