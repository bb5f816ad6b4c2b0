#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class GangApplyPanel;
class ScrollPanel;
class TextField;

/// The hall of the player's own guild: its flag and salary on the left, its members on the right.
class GangInfoPanel : public BasePanel {
public:
    /// Fills it from the model, with the master's buttons or a member's.
    void reset(bool isMaster);
    void updateNumber();
    void updateScroll();
    void updateSalary();

    /// Null until it is first opened.
    std::shared_ptr<GangApplyPanel> applyListPanel;
    SingleButton* btnApply = nullptr;

protected:
    std::string titleTextureStr() const override { return "zi_banghui"; }
    void initUi() override;
    void onDispose() override;

private:
    void buildLeftColumn();
    void buildMembers();
    void buildButtons();
    void onMemberTouch(const Touch& touch);
    void toggleApplicants();

    bool isMaster_ = false;
    TextField* name_ = nullptr;
    TextField* count_ = nullptr;
    TextField* claimed_ = nullptr;
    TextField* salary_ = nullptr;
    ScrollPanel* members_ = nullptr;
    SingleButton* btnDismiss_ = nullptr;
    SingleButton* btnLeave_ = nullptr;
};

} // namespace tessarune
