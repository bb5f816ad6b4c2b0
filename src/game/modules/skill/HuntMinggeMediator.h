#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class HuntMinggePanel;

/// Looks after the card hunt, which takes the hub down.
class HuntMinggeMediator : public BaseMediator {
public:
    HuntMinggeMediator() : BaseMediator("HuntMinggeMediator.") {}

private:
    void regInerestsHandlers() override;
    void onClearUi() override;

    PanelHolder<HuntMinggePanel> panel_{BasePanel::sendCurrentGoto};
};

} // namespace tessarune
