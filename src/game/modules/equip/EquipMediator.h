#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/equip/Notifications.h"

#include <string>

namespace tessarune {

class EquipChipPanel;
class EquipForSelectPanel;
class EquipMgrPanel;
class EquipStrengthPanel2;
class EquipTip;
class EquipUpgradePanel;

/// Looks after every equipment screen: the list and picker, strengthening, refining, fragments and the tip.
class EquipMediator : public BaseMediator {
public:
    EquipMediator();

private:
    void regInerestsHandlers() override;
    void onClearUi() override;

    void handleOpening();
    void handleChanges();
    void showScreen();
    void showForSelect(const equip::EquipPlace& place);
    void showEatenPicker(int templateId, const std::string& skillUuid);

    /// The list leads on when it closes; the picker does not.
    bool isPicking_ = false;
    PanelHolder<EquipMgrPanel> listPanel_;
    PanelHolder<EquipChipPanel> chipPanel_;
    PanelHolder<EquipStrengthPanel2> strengthPanel_;
    PanelHolder<EquipUpgradePanel> upgradePanel_;
    PanelHolder<EquipForSelectPanel> eatenPicker_;
    PanelHolder<EquipTip> tip_;
};

} // namespace tessarune
