#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/moneytree/view/ZhaocaiPanel.h"

namespace tessarune {

/// Opens the money tree above the hub, which stays as it is.
class MoneyTreeMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "MoneyTreeMediator";

    MoneyTreeMediator() : BaseMediator(NAME) {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override { panel_.close(); }

private:
    PanelHolder<ZhaocaiPanel> panel_;
};

} // namespace tessarune
