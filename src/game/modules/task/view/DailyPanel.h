#pragma once

#include "game/global/ui/BasePanel.h"

#include <array>

namespace tessarune {

class BountyPanel;
class DailyWorldbossDesc;

/// The screen of the recurring activities, with a tab for each.
class DailyPanel : public BasePanel {
public:
    enum Tab { ESCORT, BOUNTY, WORLD_BOSS, BOX_FIGHT, TAB_COUNT };

    /// A tab whose level is not reached only says so.
    void select(Tab tab);
    /// Marks the tabs with the escorts and the orders that are left.
    void showBadges();

    /// Null until their tab is first selected.
    BountyPanel* bountyPanel = nullptr;
    DailyWorldbossDesc* worldbossDesc = nullptr;

protected:
    void initUi() override;
    std::string titleTextureStr() const override;

private:
    std::shared_ptr<Node> makeContent(Tab tab);

    Node* contentArea_ = nullptr;
    Node* glow_ = nullptr;
    std::array<SingleButton*, TAB_COUNT> buttons_{};
    /// Kept, with their state, while another tab is shown.
    std::array<std::shared_ptr<Node>, TAB_COUNT> contents_;
    std::optional<Tab> selected_;
};

} // namespace tessarune
