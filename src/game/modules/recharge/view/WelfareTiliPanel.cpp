/*
 * Builds the free stamina tab, with the three daily time windows as fixed text, and lets `reset`
 * fill in what depends on the recharge model. The claim button and a status text share one place,
 * and `reset` shows one of them. Tapping the button only sends the request; the tab changes at the
 * next `reset`.
 */
#include "game/modules/recharge/view/WelfareTiliPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/recharge/view/WelfareWidgets.h"
#include "protocol/welfare.h"

namespace tessarune {

namespace {

using welfare::MIDDLE;

constexpr double TEXT_X = 490;
constexpr double BUTTON_TOP = 408;
constexpr std::pair<const char*, const char*> WINDOWS[] = {
    {"中午：", "12~14点"}, {"下午：", "18~20点"}, {"夜宵：", "22~24点"}};

} // namespace

WelfareTiliPanel::WelfareTiliPanel()
{
    resources().hold(*this, "ui_fuli_2_firstcharge");
    place<Icon>({0, 10}, "ziTili1").centerX(MIDDLE);
    place<Icon>({0, 72}, "ziTili2").centerX(MIDDLE);
    place<Icon>({0, 110}, "firstcharge_bg").centerX(MIDDLE);
    // The negative horizontal scale mirrors the figure.
    place<Icon>({440, 104}, "npc_laotou").setScale(-1.2, 1.2);

    const TextOptions left{.hAlign = HAlign::Left, .isFilter = true};
    amount_ =
        &createTf(*this, {TEXT_X, 148, 380, 48}, "", {.size = 32, .hAlign = HAlign::Left, .isFilter = true});
    createTf(*this, {TEXT_X, 214, 380, 32}, "每天免费领取体力的时间：", left);
    // The three lines stand at 254, 290 and 326.
    double y = 254;
    for (const auto& [meal, hours] : WINDOWS) {
        createTf(*this, {TEXT_X + 20, y, 300, 32}, meal + getFont(hours, 22, "#ffcc00"), left);
        y += 36;
    }

    take_ = &welfare::addMainButton(*this, {MIDDLE, BUTTON_TOP}, "领取体力",
                                    [] { connection().send(protocol::TakeFreeStamina{}); });
    // Takes the button's top and height, so the text appears where the button would be. It is 300
    // wide and centred on the same middle.
    state_ = &createTf(*this, {MIDDLE - 150, BUTTON_TOP, 300, take_->height()});
}

void WelfareTiliPanel::reset()
{
    using Info = protocol::FreeStaminaInfo;
    const RechargeModel& model = dataProxy().chargeModel();
    amount_->setText("领取体力：" + getFont(fmt::format("{}点", model.tiliGetValue), 36, "#ffff00"));
    take_->setVisible(model.tiliFreeState == Info::CLAIMABLE);
    // Follows the button's visibility, so exactly one of the two is seen.
    state_->setVisible(!take_->visible());
    // A state other than these two leaves the text as it was; while the stamina is claimable the
    // text is hidden anyway.
    if (model.tiliFreeState == Info::NOT_YET)
        state_->setText("领取时间未到");
    else if (model.tiliFreeState == Info::TAKEN)
        state_->setText("今日已经领取");
}

} // namespace tessarune
