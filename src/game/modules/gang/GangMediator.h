#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class GangInfoPanel;
class GangListPanel;

/// Shows the guild list or the player's own hall, whichever the server's answer calls for.
class GangMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "GangMediator";

    GangMediator();

protected:
    void regInerestsHandlers() override;
    void onClearUi() override { closeFeature(); }

private:
    bool isListShown() const;
    void showList();
    void showHall();
    void updateApplicants();
    void onGangLost();
    void onListClosed();
    void closeFeature();

    /// It waits off the display while the hall is seen.
    std::shared_ptr<GangListPanel> list_;
    PanelHolder<GangInfoPanel> hall_;
};

} // namespace tessarune
