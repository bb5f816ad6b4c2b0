#pragma once

#include "game/global/ui/PopBlackPanel.h"

namespace tessarune {

class HeroCard;
class RoleVo;
class TextField;

/// The popup for deifying (fengshen) and sanctifying (fengsheng): the hero amid the four materials that the
/// step takes, over a preview of its values.
class HeroFengshengPanel : public PopBlackPanel {
public:
    HeroFengshengPanel();

    /// The record must not be null.
    void reset(std::shared_ptr<RoleVo> role);

private:
    void showMaterials();
    /// False when the player has too few.
    bool showMaterial(Point corner, int modelId, int count);
    void showPreview();
    void deify() const;

    std::shared_ptr<RoleVo> currentRoleVo_;
    bool isEnough_ = false;
    HeroCard* heroCard_;
    Node* materials_;
    TextField* tfPre_;
    SingleButton* btnFs_;
};

} // namespace tessarune
