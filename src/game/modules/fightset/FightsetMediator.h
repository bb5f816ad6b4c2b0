#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/modules/fightset/view/FightSetPanel.h"

namespace tessarune {

/// Opens the formation screen and keeps it equal to the line-up and the heroes' equipment.
class FightsetMediator : public BaseMediator {
public:
    FightsetMediator() : BaseMediator("FightsetMediator.") {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override { panel_.close(); }

private:
    void show();
    void onEquipmentMoved();

    PanelHolder<FightSetPanel> panel_{BasePanel::sendCurrentGoto};
};

} // namespace tessarune
