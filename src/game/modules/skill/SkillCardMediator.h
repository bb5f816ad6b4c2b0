/*
 * Declares the mediator that owns the three skill-card panels through holders, which are empty
 * while their panel is closed.
 */
#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class SkillCardStrengthPanel;
class ZActiveCardPanel;
class ZMingCardPanel;

/// Looks after the fate-card screen, the feeding panel and the active skill-card screen.
class SkillCardMediator : public BaseMediator {
public:
    SkillCardMediator() : BaseMediator("SkillCardMediator.") {}

private:
    void regInerestsHandlers() override;
    void onClearUi() override;

    // Returns the open panel so that the caller can go on to pick a page; the reference is good
    // only until the holder closes.
    ZMingCardPanel& showMingCardPanel();
    void showActiveSkillPanel();
    void goHunting();
    void redraw();

    PanelHolder<ZMingCardPanel> mingCardPanel_{BasePanel::sendCurrentGoto};
    // Unlike the other two, this holder gets no `sendCurrentGoto`.
    PanelHolder<SkillCardStrengthPanel> strengthPanel_;
    PanelHolder<ZActiveCardPanel> activeCardPanel_{BasePanel::sendCurrentGoto};
};

} // namespace tessarune
