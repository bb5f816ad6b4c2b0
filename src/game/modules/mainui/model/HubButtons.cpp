/*
 * Holds the fixed tables behind the hub's feature buttons and the one action that they share. A
 * press checks the entry's level gate, records the hub as the way back and sends the entry's
 * notification by name, so a row needs only text to open a feature. Rows of the two arrays stand
 * in the order of the enumerators of `Top` and `Bottom`, so a row and its enumerator have to move
 * together.
 */
#include "game/modules/mainui/model/HubButtons.h"

#include "game/global/ui/BasePanel.h"
#include "game/modules/abyss/Notifications.h"
#include "game/modules/bath/Notifications.h"
#include "game/modules/breakcard/Notifications.h"
#include "game/modules/challenge/Notifications.h"
#include "game/modules/equip/Notifications.h"
#include "game/modules/fightset/Notifications.h"
#include "game/modules/fragment/Notifications.h"
#include "game/modules/friends/Notifications.h"
#include "game/modules/gang/Notifications.h"
#include "game/modules/instance/Notifications.h"
#include "game/modules/jiuguan/Notifications.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "game/modules/moneytree/Notifications.h"
#include "game/modules/otherinfo/Notifications.h"
#include "game/modules/recharge/Notifications.h"
#include "game/modules/reward/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/setting/Notifications.h"
#include "game/modules/skill/Notifications.h"
#include "game/modules/task/Notifications.h"
#include "game/modules/treasurehunt/Notifications.h"

namespace tessarune::hub {

// An empty `key` means no gate, and the check is then skipped. A closed feature returns before the
// way back is touched.
void ButtonEntry::press() const
{
    if (!key.empty() && !FunLevelUtil::isFunOpen(key))
        return;
    // Set before the send, so that a handler which runs during it already finds the way back.
    BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
    sendNotificationNamed(cmd);
}

// `Top::Exploration` has the value 1, and row 1 is the one with "btn_qiyu". Rows without a fourth
// value keep the empty default key and open at once.
const std::array<ButtonEntry, 11> TOP_BUTTONS{{
    {"btn_chuangguan", instance::SHOW_INSTANCE_PANEL.name, "闯关"},
    {"btn_qiyu", treasurehunt::SHOW.name, "奇遇", FunLevelUtil::FUN_TAN_SUO},
    {"btn_fuli", recharge::SHOW.name, "福利"},
    {"btn_guaji", bath::SHOW.name, "挂机", FunLevelUtil::FUN_GUANJI},
    {"btn_moneytree", moneytree::SHOW.name, "招财", FunLevelUtil::FUN_ZHAO_CAI},
    {"btn_richang", task::SHOW_DAILY.name, "日常"},
    {"btn_jingjichang", challenge::SHOW.name, "竞技场", FunLevelUtil::FUN_JINGJICHANG},
    {"btn_tongtianta", abyss::SHOW.name, "通天塔", FunLevelUtil::FUN_TOWER},
    {"btn_reward_ol", recharge::SHOW_OL_REWARD.name, "在线奖励"},
    {"btn_monthcard", recharge::SHOW_MONTH_CARD.name, "月卡"},
    {"btn_shengbing", reward::SHOW_SHENGBING.name, "神兵天降"},
}};

// A row put in the middle shifts the rows after it: `Bottom::Tavern` is 5 and matches
// "btn_b_zhaomu" only while five rows precede it.
const std::array<ButtonEntry, 12> BOTTOM_BUTTONS{{
    {"btn_b_juese", roleinfo::SHOW_ROLEINFO.name, "角色"},
    {"btn_b_equip", equip::SHOW.name, "装备"},
    {"btn_b_card", skill::SHOW_MING_CARD_PANEL.name, "命格卡牌", FunLevelUtil::FUN_MINGGE},
    {"btn_b_huntming", skill::SHOW_CARD_HUNT.name, "神迹猎命", FunLevelUtil::FUN_HUNT_MINGGE},
    {"btn_b_rob", fragment::SHOW.name, "抢夺", FunLevelUtil::FUN_CHIPROB},
    {"btn_b_zhaomu", jiuguan::SHOW_JIUGUAN.name, "招募"},
    {"btn_b_chip", fragment::SHOW_CHIP_PANEL.name, "碎片"},
    {"btn_b_break", breakcard::SHOW.name, "分解"},
    {"btn_banghui", gang::SHOW.name, "帮会"},
    {"btn_b_friend", friends::SHOW.name, "好友"},
    {"btn_b_tujian", otherinfo::SHOW_ILLUSTRATED.name, "图鉴"},
    {"btn_b_set", setting::SHOW.name, "设置"},
}};

const ButtonEntry RECHARGE{"button_chong", recharge::SHOW_RECHARGE.name, "充值"};
const ButtonEntry SHOP{"button_shop", recharge::SHOW_SHOP.name, "商城"};
// The icon is left empty here; only the command and the name are filled.
const ButtonEntry FORMATION{{}, fightset::SHOW.name, "布阵"};

} // namespace tessarune::hub
