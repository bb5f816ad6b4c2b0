#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class GuajiPanel;
class GuajiProtectPanel;

/// Opens the idle slots and their choice of protections, runs their clock, and brings them back after a
/// challenge.
class BathMediator : public BaseMediator {
public:
    BathMediator();

private:
    void regInerestsHandlers() override;
    void onClearUi() override;

    void show();
    void reShow();
    void redraw();

    PanelHolder<GuajiPanel> panel_;
    PanelHolder<GuajiProtectPanel> picker_;
};

} // namespace tessarune
