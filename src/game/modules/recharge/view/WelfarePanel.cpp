/*
 * Runs the welfare screen: a scrolling strip of tab buttons below a content area that holds one
 * tab's panel at a time. `select` moves the highlight, takes out the old panel and has `showTab`
 * request fresh data where needed and put in the new one. Panels are built on first use and then
 * kept, so returning to a tab reuses its panel. Badges are set separately from the models,
 * whichever tab is open.
 */
#include "game/modules/recharge/view/WelfarePanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/challenge/model/ChallengeModel.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/recharge/view/LeijiRewardPanel.h"
#include "game/modules/recharge/view/MonthCardPanel.h"
#include "game/modules/recharge/view/SalaryRewardPanel.h"
#include "game/modules/recharge/view/SignRewardPanel.h"
#include "game/modules/recharge/view/WelfareFirstCharge.h"
#include "game/modules/recharge/view/WelfareTiliPanel.h"
#include "game/modules/recharge/view/WelfareWidgets.h"
#include "game/modules/reward/view/LevelUpAwardPanel.h"
#include "protocol/arena.h"
#include "protocol/welfare.h"

namespace tessarune {

namespace {

// The header repeats the box's size as plain numbers; this stops the build if the two drift apart.
static_assert(welfare::BOX.size() == Size{WelfarePanel::BOX_WIDTH, WelfarePanel::BOX_HEIGHT});

// In the order of `Tab`, since a picture's place here becomes the tab its button selects.
constexpr std::string_view TAB_PICTURES[] = {"btn_reward_first",    "btn_reward_leiji",   "btn_reward_login",
                                             "btn_reward_challeng", "btn_reward_levelup", "btn_reward_tili",
                                             "btn_reward_month"};
/// Beside the back button (10, 555): 240 points right of it and 7 points above, reaching the stage's foot.
constexpr Rect STRIP{250, 548, 794, 92};
// The seventh button starts at 10 + 6 * 135 = 820, past the strip's width of 794, which is why the
// strip scrolls.
constexpr double TAB_STEP = 135;
/// Leaves room for the highlight behind the first tab; the buttons are as tall as the strip.
constexpr Point FIRST_TAB{10, 0};
constexpr Point BADGE_OFFSET{-18, 2};
/// The month card's button draws its card off centre.
constexpr Point MONTH_HIGHLIGHT_SHIFT{19, 3};

} // namespace

void WelfarePanel::initUi()
{
    resources().hold(*this, "ui_fuli_1_base");
    BasePanel::initUi();
    frame_ = &welfare::addFrame(*this);
    content_ = &place(welfare::BOX.origin());
    // All under the tabs stays while the lights on their badges pulse.
    content_->setLayer(true);
    addTabStrip();
    registerGuideTarget("BTN_BACK_FULI", *btnBack);
}

void WelfarePanel::addTabStrip()
{
    strip_ = &place<ScrollPanel>(STRIP.origin(), ScrollPanel::HORIZONTAL_ONLY, STRIP.width, STRIP.height);
    // Added before the buttons so that it is drawn behind them.
    highlight_ = &strip_->add<Icon>("btnsub_guang");
    for (const std::string_view picture : TAB_PICTURES) {
        // The number of buttons so far is the new button's tab, so it must be read before the
        // push. The lambda captures it by value because it outlives this loop.
        const auto index = static_cast<Tab>(tabButtons_.size());
        const Point at{FIRST_TAB.x + TAB_STEP * static_cast<int>(index), FIRST_TAB.y};
        tabButtons_.push_back(&makeIconBtn(*strip_, at, picture, [this, index] { select(index); }));
    }
}

void WelfarePanel::disposeTexture()
{
    // Those that are off the display would otherwise outlast the screen by a frame.
    for (const Ref<Node>& panel : tabPanels_)
        panel.dispose();
}

// Selecting the current tab again does nothing, so it sends no second request. On the first call
// `selected_` is empty and equals no tab, so even the first tab goes through.
void WelfarePanel::select(Tab index)
{
    if (std::exchange(selected_, index) == index)
        return;
    const Rect button = tabButtons_.at(index)->bounds();
    highlight_->centerAt(button.center() + (index == MONTH_CARD ? MONTH_HIGHLIGHT_SHIFT : Point{}));
    strip_->reveal(button, 0.2s);

    // Only the first child is removed, which suffices because each selection adds a single panel.
    // The panel survives, as its member still shares ownership.
    if (content_->childCount() > 0)
        content_->children().front()->removeFromParent();
    // The month card's tab is shown without the common frame.
    frame_->setVisible(index != MONTH_CARD);
    showTab(index);
}

// Three tabs ask the server for their data each time they are selected. The level awards and the
// free stamina are refreshed at once from here instead.
void WelfarePanel::showTab(Tab index)
{
    switch (index) {
    case FIRST_CHARGE:
        show(firstCharge_);
        break;
    case ACCUMULATED_CHARGE:
        show(leijiRewardPanel);
        break;
    case SIGN_IN:
        connection().send(protocol::AskSignIn{});
        show(loginReward);
        break;
    case SALARY:
        connection().send(protocol::AskArena{});
        show(salaryPanel);
        break;
    case LEVEL_AWARD:
        show(levelupRewardPanel).reset();
        // The member is safe to dereference only after `show`, which creates the panel.
        levelupRewardPanel->update();
        break;
    case FREE_STAMINA:
        show(tiliPanel).reset();
        break;
    case MONTH_CARD:
        connection().send(protocol::AskMonthCard{});
        show(monthcard);
        break;
    }
}

// Creates the panel on first use and fills the caller's member with it. The second reference, in
// `tabPanels_`, lets `disposeTexture` reach panels of every type in one loop.
template <class Panel>
Panel& WelfarePanel::show(std::shared_ptr<Panel>& panel)
{
    if (!panel) {
        panel = makeNode<Panel>();
        tabPanels_.emplace_back(panel);
    }
    return content_->addChild(panel);
}

void WelfarePanel::updateSignTip()
{
    setBadge(SIGN_IN, dataProxy().chargeModel().hasSignRewardToClaim());
}

void WelfarePanel::updateSalaryTip()
{
    setBadge(SALARY, dataProxy().challengeModel().canGetReward);
}

void WelfarePanel::updateTiliFreeBtnTip()
{
    setBadge(FREE_STAMINA, dataProxy().chargeModel().tiliFreeState == protocol::FreeStaminaInfo::CLAIMABLE);
}

void WelfarePanel::updateMonthCardTip()
{
    const RechargeModel& model = dataProxy().chargeModel();
    // Lit only while a bought card still has today's share to collect.
    setBadge(MONTH_CARD, model.isHadBuyMonthCard && !model.isHadGetTodayFromJbp);
}

void WelfarePanel::setBadge(Tab index, bool shown)
{
    // A badge update may come before `addTabStrip` has made the buttons; it is then dropped, not
    // remembered.
    if (tabButtons_.empty())
        return;
    SingleButton& button = *tabButtons_.at(index);
    if (shown) {
        button.showWhiteLight("btnLight3");
        button.showSmallBallTip(1, 1, "tip_ball_red", BADGE_OFFSET);
    } else {
        button.hideWhiteLight();
        button.hideSmallBallTip();
    }
}

} // namespace tessarune
