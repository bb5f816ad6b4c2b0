#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class HeroFengshengPanel;
class HeroSoHunPanel;
class HeroTipPanel;
class HeroUpGradePanel;
class RoleInfoPanel;
class RoleXiHunPanel;

/// Opens, refreshes and closes the hero screen, the hero tip, and the screens that make a hero stronger.
class RoleInfoMediator : public BaseMediator {
public:
    RoleInfoMediator();

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void addTipHandlers();
    void addAdvanceHandlers();
    void addSoulHandlers();
    void showRoleInfo();
    void onHeroUpdate();
    void updateHuns();

    PanelHolder<RoleInfoPanel> info_;
    PanelHolder<HeroTipPanel> tip_;
    PanelHolder<HeroUpGradePanel> advance_;
    PanelHolder<HeroFengshengPanel> deify_;
    PanelHolder<RoleXiHunPanel> absorb_;
    PanelHolder<HeroSoHunPanel> buySouls_;
};

} // namespace tessarune
