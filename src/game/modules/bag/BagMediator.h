#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class BagPanel;
class ShengbingTrunResult;

/// Looks after the bag and the overlay that shows what a box held.
class BagMediator : public BaseMediator {
public:
    BagMediator() : BaseMediator("BagMediator.") {}

private:
    void regInerestsHandlers() override;
    void onClearUi() override;

    PanelHolder<BagPanel> panel_;
    PanelHolder<ShengbingTrunResult> result_;
};

} // namespace tessarune
