/*
 * Builds the exploration screen and sends the requests to explore and to buy charges. Both explore
 * buttons end in explore, which sends one request if a charge is left and otherwise ends the run
 * and offers a purchase. An automatic run is the flag isInYijian in the model together with a
 * stage that takes no touch; the mediator keeps it going through continueTrigYijian after each
 * outcome. isCanTrig_ bars exploring while an outcome is shown.
 */
#include "game/modules/treasurehunt/view/QiyuPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/treasurehunt/model/TreasurehuntModel.h"
#include "platform/display/Stage.h"
#include "protocol/exploration.h"

namespace tessarune {

namespace {

constexpr Point MAP{53, 60};
constexpr Rect LEVEL{96, 80, 230, 28};
constexpr Rect EXP_BAR{96, 108, 230, 24};
constexpr double PURSE_TOP = 89;
constexpr Rect REWARDS{97, 152, 872, 140};
// Nine finds take 871.2 of the strip's 872, so they just fit without scrolling; a tenth would need
// it.
constexpr double REWARD_PITCH = 96.8;
constexpr double BUTTON_TOP = 322;
constexpr double BUTTON_SCALE = 1.1;
constexpr double LEFT_COLUMN = 363;
constexpr double RIGHT_COLUMN = 703;
constexpr double COUNTER_TOP = 486;
constexpr Rect FOOTER{513, 556, 496, 32};

// In the order of the amounts in updateInfo, which are matched to these by index; a new purse
// needs an amount there as well.
constexpr std::pair<std::string_view, double> PURSES[] = {
    {"icon_gold_ts", 356}, {"icon_sliver_ts", 508}, {"icon_tili_ts", 700}, {"zi_shengwang", 820}};
constexpr std::pair<std::string_view, std::string_view> FINDS[] = {
    {"icon_yinliang", "银两"}, {"icon_jinyuanbao", "元宝"}, {"hun_blue", "蓝魂"},
    {"hun_purple", "紫魂"},    {"icon_shengwang", "声望"},  {"icon_lingqi", "灵气"},
    {"icon_card", "命格"},     {"icon_equip", "装备"},      {"icon_chip", "碎片"}};

constexpr std::int64_t TAP_PAUSE_MILLIS = 2000;
// The tip in onAutomaticTapped names this level in its text, so the two change together.
constexpr int AUTOMATIC_LEVEL = 55;

TreasurehuntModel& model()
{
    return dataProxy().xunbaoModel();
}

std::string green(std::string_view words)
{
    return getFont(words, 22, "#00ff00");
}

} // namespace

// Both updates write into widgets that initUi creates, so they come after the base setup.
void QiyuPanel::setup()
{
    BasePanel::setup();
    updateInfo();
    updateStateShow();
}

void QiyuPanel::initUi()
{
    resources().hold(*this, {"ui_tansuo", "icon_item", "icon_hun"});
    BasePanel::initUi();
    place<Icon>(MAP, "ts_di_tu");
    addInfoStrip();
    addRewardStrip();
    addButtons();
    addCounters();
    // The limit in this text is NUM_MAX written out by hand.
    createTf(*this, FOOTER, "次数上限32次，每6分钟恢复一次", {.color = 0xAAAAAA, .hAlign = HAlign::Right});
}

void QiyuPanel::addInfoStrip()
{
    level_ = &createTf(*this, LEVEL, "", {.hAlign = HAlign::Left, .isFilter = true});
    place<Icon>(EXP_BAR.origin(), "exp_di_ts");
    expBar_ = &place<SimpleProgressBar>(EXP_BAR.origin(), "exp_bar_ts");
    exp_ = &createTf(*this, EXP_BAR, "", {.size = 18});
    exp_->setFilter(GameDefaultTheme::BLACK_FILTERS3);

    for (const auto& [picture, x] : PURSES) {
        place<Icon>({x, PURSE_TOP}, picture);
        purses_.push_back(&createTf(*this, {x + 40, PURSE_TOP, 130, 36}, "", {.hAlign = HAlign::Left}));
    }
}

void QiyuPanel::addRewardStrip()
{
    auto& strip =
        place<ScrollPanel>(REWARDS.origin(), ScrollPanel::HORIZONTAL_ONLY, REWARDS.width, REWARDS.height);
    double x = 0;
    for (const auto& [picture, name] : FINDS) {
        // The x of 0 is a placeholder; centring sets the real one, at 48.4 for the first picture
        // and 145.2 for the second.
        strip.place<Icon>({0, 12}, picture).centerX(x + REWARD_PITCH / 2);
        createTf(strip, {x, 98, REWARD_PITCH, 30}, std::string(name), {.isFilter = true});
        x += REWARD_PITCH;
    }
}

void QiyuPanel::addButtons()
{
    const auto addButton = [this](std::string_view skin, double centre, auto handler) {
        SingleButton& button = makeIconBtn(*this, {0, BUTTON_TOP}, skin, handler);
        // Scaled before it is centred, so that the centring works with the final width.
        button.setScale(BUTTON_SCALE);
        button.centerX(centre);
        return &button;
    };
    addButton("btn_tansuo_2", LEFT_COLUMN, [this] { onAutomaticTapped(); });
    exploreButton_ = addButton("btn_tansuo", RIGHT_COLUMN, [this] { onExploreTapped(); });
    registerGuideTarget(
        "XUN_BAO_BUTTON", *this, [this] { return exploreButton_; },
        [this] { return exploreButton_->getBtnBound(); });
}

void QiyuPanel::addCounters()
{
    // The label ends where the value begins: for the left column it spans 229 to 363, and the
    // value starts at 363.
    const auto addCounter = [this](std::string label, double centre) {
        createTf(*this, {centre - 134, COUNTER_TOP, 134, 34}, std::move(label),
                 {.size = 24, .hAlign = HAlign::Right, .isFilter = true});
        return &place<TextTiao>({centre, COUNTER_TOP}, 120);
    };
    charges_ = addCounter("探索次数：", LEFT_COLUMN);
    clock_ = addCounter("次数恢复：", RIGHT_COLUMN);
}

void QiyuPanel::updateInfo()
{
    // Without a role the texts stay as they are; the mediator calls again on the next change of
    // money, stamina, level or experience.
    const auto& role = dataProxy().mainRoleVo;
    if (!role)
        return;

    const int needed = CommonUtil::getLevelMaxExp(role->getLevel());
    level_->setText(fmt::format("等级：{}", globals().mainRoleLv()));
    expBar_->update(role->exp, needed);
    exp_->setText(fmt::format("{}/{}", role->exp, CommonUtil::moneyFormat(needed)));

    const int amounts[] = {role->getGold(), role->getSilver(), globals().tili, globals().reputation};
    for (std::size_t index = 0; index < purses_.size(); ++index)
        purses_[index]->setText(std::to_string(amounts[index]));
}

void QiyuPanel::updateStateShow()
{
    const int charges = model().currentNum;
    charges_->setText(fmt::format("{}/{}", charges, TreasurehuntModel::NUM_MAX));
    // Called on every change of the charges, so the check prevents a second frame callback. A full
    // stock starts none, and the call below still sets the clock once.
    if (charges < TreasurehuntModel::NUM_MAX && !clockTicking_.active())
        clockTicking_ = onFrame([this](double) { updateClock(); });
    updateClock();

    if (charges > 0)
        exploreButton_->showRoundLight("huan_btn_light", {17, -3}, {0.89, 0.89});
    else
        exploreButton_->hideRoundLight();
}

void QiyuPanel::updateClock()
{
    clock_->setText(CommonUtil::parseTime(model().secondsToNext(), 2));
}

// The automatic button stays touchable, which is why onAutomaticTapped and explore test the flag
// themselves.
void QiyuPanel::setIsCanTrig(bool isCanTrig)
{
    isCanTrig_ = isCanTrig;
    exploreButton_->setTouchable(isCanTrig);
    btnBack->setTouchable(isCanTrig);
}

void QiyuPanel::stopYijian()
{
    // Reads and clears the flag in one step, so touch is given back once per run and a call
    // without a run changes nothing.
    if (std::exchange(model().isInYijian, false))
        globals().getDisplayStage().setTouchable(true);
}

void QiyuPanel::continueTrigYijian()
{
    // Needed before explore, which returns at once while the lock is on; the run would then stall
    // with the stage still untouchable.
    setIsCanTrig(true);
    explore();
}

void QiyuPanel::onExploreTapped()
{
    // The lock comes only with the outcome, so this pause is what holds back a second tap while
    // the answer is on its way. After a tap at 10000 ms, one at 11500 is ignored and one at 12000
    // explores. Ignored taps do not prolong the pause.
    if (model().isInYijian || millis() - lastTap_ < TAP_PAUSE_MILLIS)
        return;
    lastTap_ = millis();
    explore();
}

void QiyuPanel::onAutomaticTapped()
{
    // Either condition is enough: level 54 with no recharge gets the tip, while level 54 with a
    // recharge, or level 55 without one, goes on.
    if (dataProxy().chargeModel().totalCharge <= 0 && globals().mainRoleLv() < AUTOMATIC_LEVEL) {
        return simpleTip(green("一键探索") + "，在" + green("55级") + "或" + green("充值任意元宝") + "开放",
                         {.dey = 3000ms});
    }
    if (!isCanTrig_ || model().isInYijian)
        return;
    // The flag is set before explore, because with no charges left explore calls stopYijian, which
    // restores touch only if it finds the flag set.
    model().isInYijian = true;
    globals().getDisplayStage().setTouchable(false);
    explore();
}

// Sends at most one request and leaves currentNum alone; the new count arrives from the server.
void QiyuPanel::explore()
{
    if (!isCanTrig_)
        return;
    if (model().currentNum > 0)
        return connection().send(protocol::Explore{});
    // Ends the run before the question appears, since the player could not answer it on an
    // untouchable stage.
    stopYijian();
    offerCharges();
}

void QiyuPanel::offerCharges()
{
    // Rises with each purchase: 40 gold for the first, 120 after two. The price is fixed when the
    // question opens, while the gold is read on confirmation and so reflects what was spent or
    // earned in between.
    const std::int64_t price = model().nextPrice();
    const std::string question = "花费" + getFont(fmt::format("{}元宝", price), 26, "#ffcc00") + "可购买" +
                                 getFont("20次寻宝", 26, "#00ff00") + "，确定购买吗？";
    Comfir::ins().show(*this, "buyXunBaoNum", question, [price] {
        if (dataProxy().mainRoleVo->getGold() < price)
            return simpleTip("元宝不足");
        connection().send(protocol::BuyExploreCharges{});
    });
}

} // namespace tessarune
