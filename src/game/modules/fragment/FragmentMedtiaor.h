/*
 * Declares the mediator that owns the fragment panels, each in its own holder, together with the
 * combine overlay and the timer for rob attempts. Its handlers are private and are reached through
 * the notifications registered in regInerestsHandlers.
 */
#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class ChipAtcieCardPanel;
class ChipCombineResult;
class ChipFightRptPanel;
class ChipRobPanel;
class ChipRobTargetListPanel;
class ChipTotalPanel;

/// Looks after every fragment screen, and asks for new rob attempts when one is due.
class FragmentMedtiaor : public BaseMediator {
public:
    FragmentMedtiaor() : BaseMediator("FragmentMedtiaor.") {}

private:
    void regInerestsHandlers() override;
    void onClearUi() override;

    // These three answer the model's update notifications, so the model must already hold the new
    // values when they run.
    void onChipsChanged();
    void onAttemptsChanged();
    void onEventsChanged();
    void showCombined(int id);
    void showCard(int modelId);
    void pollAttempts();

    PanelHolder<ChipRobPanel> robPanel_{BasePanel::sendCurrentGoto};
    PanelHolder<ChipRobTargetListPanel> targetList_;
    PanelHolder<ChipFightRptPanel> reportList_;
    PanelHolder<ChipAtcieCardPanel> activeCardChips_;
    PanelHolder<ChipTotalPanel> overview_;
    Ref<ChipCombineResult> result_;
    // Active only while an attempt is being waited for.
    Handle poll_;
};

} // namespace tessarune
