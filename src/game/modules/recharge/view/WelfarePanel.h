/*
 * Declares the welfare screen, which owns its tabs' panels and shows one at a time in `content_`.
 * The panels are public so that code outside the screen can refresh them, but each pointer has to
 * be checked first. The raw node pointers are set while the interface is built and refer to nodes
 * on the display.
 */
#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class LeijiRewardPanel;
class LevelUpAwardPanel;
class MonthCardPanel;
class SalaryRewardPanel;
class ScrollPanel;
class SignRewardPanel;
class WelfareFirstCharge;
class WelfareTiliPanel;

/// The welfare screen (fuli): seven tabs of free and top-up rewards.
class WelfarePanel : public BasePanel {
public:
    // The values index both the buttons and their pictures, so a new tab needs its place in each.
    enum Tab { FIRST_CHARGE, ACCUMULATED_CHARGE, SIGN_IN, SALARY, LEVEL_AWARD, FREE_STAMINA, MONTH_CARD };

    // Must match the size of `welfare::BOX`, which the source file asserts.
    static constexpr double BOX_WIDTH = 986;
    static constexpr double BOX_HEIGHT = 486;

    void select(Tab index);

    // Each sets or clears one tab's badge from the models.
    void updateSignTip();
    void updateSalaryTip();
    void updateTiliFreeBtnTip();
    void updateMonthCardTip();

    // Null until the tab is first selected.
    std::shared_ptr<LeijiRewardPanel> leijiRewardPanel;
    std::shared_ptr<SignRewardPanel> loginReward;
    std::shared_ptr<SalaryRewardPanel> salaryPanel;
    std::shared_ptr<LevelUpAwardPanel> levelupRewardPanel;
    std::shared_ptr<WelfareTiliPanel> tiliPanel;
    std::shared_ptr<MonthCardPanel> monthcard;

protected:
    std::string titleTextureStr() const override { return "zi_fuli"; }
    void initUi() override;
    void disposeTexture() override;

private:
    void addTabStrip();
    void showTab(Tab index);
    template <class Panel>
    Panel& show(std::shared_ptr<Panel>& panel);
    void setBadge(Tab index, bool shown);

    std::shared_ptr<WelfareFirstCharge> firstCharge_;
    // Every panel created so far, including those not on display, for disposal with the screen.
    std::vector<Ref<Node>> tabPanels_;
    Node* frame_ = nullptr;
    Node* content_ = nullptr;
    ScrollPanel* strip_ = nullptr;
    Icon* highlight_ = nullptr;
    std::vector<SingleButton*> tabButtons_;
    // Empty until the first `select`, so that no tab counts as already open.
    std::optional<Tab> selected_;
};

} // namespace tessarune
