#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"
#include "platform/formats/Json.h"

namespace tessarune {

class GuankaPanel;
class GuankaVo;
class GuankaWipePanel;
class ThreeStarRewardResult;

/// Opens and closes the stage screen, launches stage battles, and shows what sweeps and perfect chapters
/// bring.
class InstanceMediator : public BaseMediator {
public:
    InstanceMediator();

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void show();
    void hide(bool isDispose);
    void leave();
    void launch(int stageId);
    void showSweep(const std::vector<Json>& results);
    void onRewardStates();
    void showReward(int rawChapter);
    void offerReward(const GuankaVo& stage);

    PanelHolder<GuankaPanel> panel_;
    PanelHolder<GuankaWipePanel> wipePanel_;
    PanelHolder<ThreeStarRewardResult> rewardResult_;
    /// Active between a launch and its request, and between the last sweep's answer and its panel.
    Handle launching_;
    Handle sweeping_;
    /// The results of the last sweep, which every answer shows a second after it came.
    std::vector<Json> sweepResults_;
    /// The stage whose battle brought the reward question that stands unanswered, or 0.
    int offeredStage_ = 0;
};

} // namespace tessarune
