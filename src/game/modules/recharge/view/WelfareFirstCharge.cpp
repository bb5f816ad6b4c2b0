/*
 * Lays out the first top-up tab once, in its constructor: headings, a fixed row of four gifts, a
 * note on the chest and a button that asks for the top-up screen by notification. It reads no
 * model and keeps no pointers, so nothing here changes after construction.
 */
#include "game/modules/recharge/view/WelfareFirstCharge.h"

#include "game/global/Kit.h"
#include "game/modules/recharge/Notifications.h"
#include "game/modules/recharge/view/WelfareWidgets.h"
#include "game/modules/reward/model/RewardEntry.h"
#include "game/modules/reward/view/RewardIcon.h"

namespace tessarune {

namespace {

using welfare::MIDDLE;

constexpr double GIFT_STEP = 190;
constexpr double GIFTS_Y = 236;

} // namespace

WelfareFirstCharge::WelfareFirstCharge()
{
    resources().hold(*this, "ui_fuli_2_firstcharge");
    place<Icon>({0, 10}, "zi_soucichong").centerX(MIDDLE);
    place<Icon>({0, 72}, "zi_kehuodezi").centerX(MIDDLE);
    place<Icon>({0, 110}, "firstcharge_bg").centerX(MIDDLE);
    createTf(*this, {MIDDLE - 380, 136, 760, 32}, "首次充值大礼包（充值任意元宝即可获得）：",
             {.isFilter = true});

    constexpr Rgb YELLOW = RewardEntry::YELLOW;
    const RewardEntry gifts[] = {RewardEntry::silver(888888, YELLOW),
                                 RewardEntry::reputation(1888),
                                 {"12018", "阵营橙将宝箱", 1, YELLOW, "equipItem"},
                                 {"12014", "太乙令", 10, YELLOW, "equipItem"}};
    // Half of the three gaps between four gifts lies left of the middle: 493 - 1.5 * 190 = 208,
    // and the gifts follow at 398, 588 and 778. Another number of gifts needs another factor than
    // 1.5.
    double x = MIDDLE - 1.5 * GIFT_STEP;
    for (const RewardEntry& gift : gifts) {
        place<LabelledReward>({x, GIFTS_Y}, gift, gift.label(), LabelledReward::Look{26, 8, GIFT_STEP - 4});
        x += GIFT_STEP;
    }

    createTf(*this, {MIDDLE - 380, 350, 760, 30}, "阵营橙将宝箱：开启后获得一个本阵营的5星武将。",
             {.size = 20, .color = GameDefaultTheme::GRAY_NORMAL});
    welfare::addMainButton(*this, {MIDDLE, 408}, "充值",
                           [] { sendNotification(recharge::SHOW_CHARGE_BY_SUB); });
}

} // namespace tessarune
