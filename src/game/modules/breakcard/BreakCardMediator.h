#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class BreakCardPanel;
class BreakCardResultShow;

/// Looks after the decompose screen and its result.
class BreakCardMediator : public BaseMediator {
public:
    BreakCardMediator();

private:
    void regInerestsHandlers() override;
    void onClearUi() override;

    PanelHolder<BreakCardPanel> panel_;
    PanelHolder<BreakCardResultShow> result_;
};

} // namespace tessarune
