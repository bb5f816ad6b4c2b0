#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/jiuguan/view/NewHeroEffect.h"
#include "game/modules/jiuguan/view/TenHeroEffect.h"
#include "game/modules/jiuguan/view/ZhaomuPanel.h"

namespace tessarune {

/// Opens the tavern, asks for a new offer when its time is up, and announces new heroes from any source.
class JiuguanMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "JiuguanMediator.";

    JiuguanMediator() : BaseMediator(NAME) {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void showJiuguan();
    void onOffer();
    void refreshTime();
    void updateReputation();
    void closeNewHero();

    PanelHolder<ZhaomuPanel> zhaomuPanel_{BasePanel::sendCurrentGoto};
    PanelHolder<NewHeroEffect> newHeroEffect_{[this] { closeNewHero(); }};
    PanelHolder<TenHeroEffect> newTenEffect_;
    Handle countdown_;
};

} // namespace tessarune
