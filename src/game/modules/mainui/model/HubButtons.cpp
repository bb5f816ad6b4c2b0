#include "game/modules/mainui/model/HubButtons.h"

#include "game/global/ui/BasePanel.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/mainui/model/FunLevelUtil.h"

namespace tessarune::hub {

void ButtonEntry::press() const
{
    if (!key.empty() && !FunLevelUtil::isFunOpen(key))
        return;
    BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
    sendNotificationNamed(cmd);
}

const std::array<ButtonEntry, 11> TOP_BUTTONS{{
    {"btn_chuangguan", "InstanceMediator.SHOW_INSTANCE_PANEL", "闯关"},
    {"btn_qiyu", "TreasureHuntMediator.SHOW", "奇遇", FunLevelUtil::FUN_TAN_SUO},
    {"btn_fuli", "RechargeMediator.show", "福利"},
    {"btn_guaji", "BathMediatorSHOW", "挂机", FunLevelUtil::FUN_GUANJI},
    {"btn_moneytree", "MoneyTreeMediatorSHOW", "招财", FunLevelUtil::FUN_ZHAO_CAI},
    {"btn_richang", "DailyMediator.SHOW", "日常"},
    {"btn_jingjichang", "AbstractChallengeMediatorSHOW", "竞技场", FunLevelUtil::FUN_JINGJICHANG},
    {"btn_tongtianta", "AbstractAbyssMediatorSHOW", "通天塔", FunLevelUtil::FUN_TOWER},
    {"btn_reward_ol", "RechargeMediator.SHOW_OL_REWARD", "在线奖励"},
    {"btn_monthcard", "RechargeMediator.SHOW_MONTH_CARD", "月卡"},
    {"btn_shengbing", "RewardMediatorSHOW_SHENGBING", "神兵天降"},
}};

const std::array<ButtonEntry, 12> BOTTOM_BUTTONS{{
    {"btn_b_juese", "RoleInfoMediator.SHOW_ROLEINFO", "角色"},
    {"btn_b_equip", "EquipMediator.SHOW", "装备"},
    {"btn_b_card", "SkillCardMediator.SHOW_MING_CARD_PANEL", "命格卡牌", FunLevelUtil::FUN_MINGGE},
    {"btn_b_huntming", "HuntMinggeMediator.SHOW_CARD_HUNT", "神迹猎命", FunLevelUtil::FUN_HUNT_MINGGE},
    {"btn_b_rob", "FragmentMedtiaor.SHOW", "抢夺", FunLevelUtil::FUN_CHIPROB},
    {"btn_b_zhaomu", "JiuguanMediator.SHOW_JIUGUAN", "招募"},
    {"btn_b_chip", "FragmentMedtiaor.SHOW_CHIP_PANEL", "碎片"},
    {"btn_b_break", "BreakCardMediator.SHOW", "分解"},
    {"btn_banghui", "GangMediatorSHOW", "帮会"},
    {"btn_b_friend", "FriendMedtiaorshow", "好友"},
    {"btn_b_tujian", "OtherInfoMediatorSHOW_ILLUSTRATED", "图鉴"},
    {"btn_b_set", "SettingMediatorSHOW", "设置"},
}};

const ButtonEntry RECHARGE{"button_chong", "RechargeMediator.SHOW_RECHARGE", "充值"};
const ButtonEntry SHOP{"button_shop", "RechargeMediator.SHOW_SHOP", "商城"};
const ButtonEntry FORMATION{{}, "FightsetMediator.SHOW", "布阵"};

} // namespace tessarune::hub
