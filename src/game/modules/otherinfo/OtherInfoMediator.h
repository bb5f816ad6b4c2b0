#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class IllustratedPanel;
class OtherInfoPanel;

/// Asks for and shows another player's team; it also opens the handbook.
class OtherInfoMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "OtherInfoMediator";

    OtherInfoMediator();

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    PanelHolder<OtherInfoPanel> viewer_;
    PanelHolder<IllustratedPanel> handbook_;
};

} // namespace tessarune
