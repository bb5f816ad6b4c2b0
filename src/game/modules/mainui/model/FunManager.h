#pragma once

#include "core/utils/HashMap.h"
#include "platform/runtime/Service.h"

namespace tessarune {

/// The features that the server opens, by their numbers. A log-out resets them.
class FunManager : public Service<FunManager> {
public:
    static constexpr int ROLE_SCREEN = 90001;
    static constexpr int CHAPTER_STAGES = 10004;
    static constexpr int HOUGONG_FUN = 10080;
    static constexpr int SKILL_FUN = 10050;
    static constexpr int FRAGMENT = 10400;
    static constexpr int HUAN_JIN = 10060;
    static constexpr int SHEN_YUAN = 10110;
    static constexpr int XUAN_SHANG_LING = 10120;
    static constexpr int JING_JI_CHANG = 10070;
    static constexpr int JIUGUAN = 10020;
    static constexpr int FIGHT_SET = 10030;
    static constexpr int BANG_HUI = 10190;
    static constexpr int FRIEND = 19999;
    static constexpr int XUN_BAO = 10300;
    static constexpr int SETTING = 11301;
    static constexpr int NOTICE = 11302;
    static constexpr int CHUANGCHENG = 10090;
    static constexpr int EQUIP_STRENGTH = 10000;
    static constexpr int XIU_XIAN_XINTU = 10140;
    static constexpr int SHI_HUN = 10220;
    static constexpr int SOU_HUN = 10130;
    static constexpr int FUBEN_SAODANG = 10210;
    static constexpr int SKILL_COMBINE = 10051;
    static constexpr int HOUGONG_SKILL = 10200;
    static constexpr int HOUGONG_INVADE = 10084;
    static constexpr int XIAN_NV_CHI = 10180;
    static constexpr int QUE_XIAO_HUI = 10100;
    static constexpr int MONEYTREE = 10040;
    static constexpr int MOYU = 11900;
    static constexpr int ACTIVITY = 21003;
    static constexpr int RECHARGE = 21001;
    // These are not in the table and so never open.
    static constexpr int CAIHUAZEI = 10081;
    static constexpr int SHEN_JI = 10150;
    static constexpr int CHANG_LE_FANG = 10170;

    FunManager() { reset(); }

    /// False for an id that is not in the table.
    bool isOpen(int key) const { return flags_.getOr(key, false); }
    /// Ignores an id that is not in the table.
    void openFun(int key, bool isOpen = true);
    /// Back to the features that are open from the start.
    void reset();

private:
    HashMap<int, bool> flags_;
};

} // namespace tessarune
