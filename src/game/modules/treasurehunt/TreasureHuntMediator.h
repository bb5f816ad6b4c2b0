#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/treasurehunt/model/TreasurehuntResultVo.h"

namespace tessarune {

class QiyuPanel;
class XunbaoResult;

/// Opens the exploration, shows its outcomes one after another, and asks for the charges when one is due.
class TreasureHuntMediator : public BaseMediator {
public:
    TreasureHuntMediator();

private:
    void regInerestsHandlers() override;
    void onClearUi() override;

    void show();
    void hide();
    void onChargesChanged();
    void showResult(const TreasurehuntResultVo& outcome);
    void onResultFinished();
    void stopYijian();

    PanelHolder<QiyuPanel> panel_;
    Ref<XunbaoResult> result_;
    Handle countdown_;
};

} // namespace tessarune
