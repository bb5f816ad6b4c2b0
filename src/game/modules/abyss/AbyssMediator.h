#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class TowerPanel;

/// Opens and closes the tower screen, and redraws it when the climb's progress arrives.
class AbyssMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "AbstractAbyssMediator";

    AbyssMediator();

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    PanelHolder<TowerPanel> panel_;
};

} // namespace tessarune
