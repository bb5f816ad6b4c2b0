#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class BountyPanel;
class DailyPanel;

/// Opens the daily panel on one of its tabs, and passes news of the bounty orders and the world boss on to
/// it.
class DailyMediator : public BaseMediator {
public:
    DailyMediator();

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void show(int tab);
    void addBountyHandlers();
    /// Does nothing unless the bounty tab has been built.
    void withBountyTab(const std::function<void(BountyPanel&)>& action);

    PanelHolder<DailyPanel> panel_;
};

} // namespace tessarune
