/*
 * Draws the player's figures on one board picture and answers touches on it. The update methods
 * copy values from the role, the globals or their argument into text fields made once in the
 * constructor; updateMyInfo refreshes all but the power, which arrives through updatePower. A
 * touch on the board is matched against fixed areas that open a tip, a purchase or a feature. The
 * shop button can also pulse, driven by a frame handler held in shopPulse_.
 */
#include "game/modules/mainui/view/InfoBar.h"

#include "game/global/Kit.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/mainui/model/HubButtons.h"
#include "game/modules/roleinfo/model/RoleVo.h"

namespace tessarune {
namespace {

constexpr Rect NAME{174, 41, 118, 32};
constexpr Rect LEVEL{340, 30, 84, 28};
constexpr Point EXP_BAR{295, 61};
constexpr Rect GOLD{472, 29, 84, 28};
constexpr Rect SILVER{472, 57, 84, 28};
constexpr Rect STAMINA{626, 29, 109, 28};
constexpr Rect POWER{626, 57, 109, 28};
constexpr Point RECHARGE_CORNER{752, 32};
constexpr Point SHOP_CENTER{902, 58};
constexpr double BUTTON_SCALE = 1.1;

// Where the board takes touches. The last two forgive a near miss of the buttons.
constexpr Rect LEVEL_AREA{260, 32, 165, 57};
constexpr Rect MONEY_AREA{436, 27, 120, 54};
constexpr Rect STAMINA_AREA{590, 35, 145, 37};
// Runs from (742, 12) to (822, 102) in the board's coordinates.
constexpr Rect RECHARGE_AREA{RECHARGE_CORNER - Point(10, 20), {80, 90}};
constexpr Rect SHOP_AREA{SHOP_CENTER - Point(6, 10), {110, 73}};

// The shop button swells and shrinks between these scales, its speed changing by a step each frame.
constexpr double PULSE_LARGE = 1.15;
constexpr double PULSE_SMALL = 0.95;
constexpr double PULSE_STEP = 0.005;

std::string levelTip(const RoleVo& role)
{
    return fmt::format("等级：{}<br>经验：{}/{}", role.getLevel(), role.exp,
                       CommonUtil::getLevelMaxExp(role.getLevel()));
}

std::string moneyTip(const RoleVo& role)
{
    return fmt::format("元宝：{}<br>银两：{}", getFont(role.getGold(), 22, "#ffff00"), role.getSilver());
}

} // namespace

InfoBar::InfoBar() : board_(add<Icon>("mian_up"))
{
    board_.on(events::TOUCH, *this, [this](const Touch& touch) { onBoardTouch(touch); });
    exp_ = &place<SimpleProgressBar>(EXP_BAR, "tiao_exp");
    // The bar lies inside LEVEL_AREA, so it must not take the touches meant for the board.
    exp_->setTouchable(false);
    addTexts();
    addButtons();
}

void InfoBar::addTexts()
{
    const auto addText = [this](const Rect& box, Rgb color = WHITE) {
        TextField& text = createTf(*this, box, {}, {.color = color, .hAlign = HAlign::Left, .isHtml = false});
        text.setWordWrap(false);
        return &text;
    };
    name_ = addText(NAME);
    level_ = addText(LEVEL);
    gold_ = addText(GOLD, GameDefaultTheme::YELLOW_NORMAL);
    silver_ = addText(SILVER);
    tili_ = addText(STAMINA);
    power_ = addText(POWER);
}

void InfoBar::addButtons()
{
    makeIconBtn(*this, RECHARGE_CORNER, hub::RECHARGE.icon, [] {
        hub::RECHARGE.press();
    }).setScale(BUTTON_SCALE);
    btnShop_ = &makeIconBtn(*this, {}, hub::SHOP.icon, [] { hub::SHOP.press(); });
    // Pivot first: the position then means the centre, and the pulse scales the button around it
    // instead of from its corner.
    btnShop_->centerPivot();
    btnShop_->setPosition(SHOP_CENTER);
    btnShop_->setScale(BUTTON_SCALE);
}

void InfoBar::updateMyInfo()
{
    const auto role = dataProxy().mainRoleVo;
    if (!role)
        return;
    name_->setText(globals().masterName.plain());
    gold_->setText(std::to_string(role->getGold()));
    silver_->setText(CommonUtil::moneyFormat(role->getSilver()));
    updateTili();
    updateLvAndExp();
}

void InfoBar::updateLvAndExp()
{
    const auto role = dataProxy().mainRoleVo;
    if (!role)
        return;
    level_->setText(std::to_string(role->getLevel()));
    exp_->update(role->exp, CommonUtil::getLevelMaxExp(role->getLevel()));
}

void InfoBar::updateTili()
{
    // Reads a global, so it works without a role; a negative value is shown as 0.
    tili_->setText(fmt::format("{}/{}", std::max(globals().tili, 0), Constants::TI_LI_MAX));
}

void InfoBar::updatePower(std::int64_t value)
{
    power_->setText(CommonUtil::moneyFormat(value));
}

void InfoBar::startShopPulse()
{
    // Between the limits the speed holds. Above PULSE_LARGE it loses a step each frame, going from
    // 0.01 through 0.005 and 0 to negative, so the button slows, turns and shrinks; below
    // PULSE_SMALL it is set to one step and growth begins again. The speed lives in the handler,
    // so each start begins at 0.01.
    shopPulse_ = onFrame([this, speed = 2 * PULSE_STEP](double) mutable {
        const double scale = btnShop_->scaleX();
        if (scale > PULSE_LARGE)
            speed -= PULSE_STEP;
        else if (scale < PULSE_SMALL)
            speed = PULSE_STEP;
        btnShop_->setScale(scale + speed);
    });
}

void InfoBar::stopShopPulse()
{
    shopPulse_.cancel();
    btnShop_->setScale(BUTTON_SCALE);
}

void InfoBar::onBoardTouch(const Touch& touch)
{
    const auto role = dataProxy().mainRoleVo;
    // Acts on release only, and nothing on the board answers before the role is there. The areas
    // do not overlap, so the order of the tests below is free.
    if (!touch.ended() || !role)
        return;
    const Point point = board_.stageToLocal(touch.position);
    if (LEVEL_AREA.contains(point))
        simpleTip(levelTip(*role), {.posPoint = touch.position});
    else if (MONEY_AREA.contains(point))
        simpleTip(moneyTip(*role), {.posPoint = touch.position});
    else if (STAMINA_AREA.contains(point))
        sendNotification(mainui::SHOW_TILI_BUY);
    else if (RECHARGE_AREA.contains(point))
        hub::RECHARGE.press();
    else if (SHOP_AREA.contains(point))
        hub::SHOP.press();
}

} // namespace tessarune
