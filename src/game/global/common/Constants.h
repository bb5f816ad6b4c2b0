#pragma once

#include "core/utils/HashMap.h"
#include "platform/runtime/Service.h"

#include <string>

namespace tessarune {

/// The game's named values, as `Constants::NAME`, and the settings that the start-up configuration fills,
/// as `constants().NAME`.
class Constants : public Service<Constants> {
public:
    static constexpr int JOB_JIAN_XIAN = 1;
    static constexpr int JOB_LUO_CHA = 2;
    static constexpr int JOB_FEI_XING = 3;
    static constexpr int JOB_HUN_SHI = 5;

    static constexpr int EQUIP_ALL = 0;
    static constexpr int EQUIP_WEAPON = 1;
    static constexpr int EQUIP_WEAPON_MAGIC = 2;
    static constexpr int EQUIP_CLOTHES = 3;
    static constexpr int EQUIP_HAT = 4;
    static constexpr int EQUIP_FU = 5;

    // The kinds of card: fate card, equipment, active skill, material, box, hero fragment.
    static constexpr int CARD_MINGGE = 1;
    static constexpr int CARD_EQUIP = 2;
    static constexpr int CARD_SKILL = 3;
    static constexpr int CARD_PROP = 4;
    static constexpr int CARD_BOX = 5;
    static constexpr int CARD_SOUL = 6;

    /// Stamina is shown as a fraction of this.
    static constexpr int TI_LI_MAX = 100;

    static constexpr char SOUND_CLICK[] = "100000";
    static constexpr char SOUND_STRENTH[] = "SoundStrenth";
    static constexpr char SOUND_LEVELUP[] = "SoundLevelUp";
    static constexpr char SOUND_ZHAOMU[] = "SoundZhaomu";
    /// The battle music: this followed by "1" or "2".
    static constexpr char SOUND_FIGHT_PREIX[] = "NewFightSound";
    static constexpr char SOUND_BOSS_FIGHT[] = "NewFightBOSS";
    static constexpr char SOUND_MONEY_TREE[] = "SoundMoneyTree";
    static constexpr char SOUND_AWRAD_GET[] = "SoundGetAward";
    static constexpr char SOUND_OL_REWARD_GET[] = "SoundOlRewardGet";
    static constexpr char SOUND_LOGIN[] = "SoundLogin";
    static constexpr char SOUND_FIGHT_BEGIN[] = "SoundFightBegin";

    static constexpr char ATLAS_MAIN_UI[] = "main_ui";
    static constexpr char ATLAS_UI_PANEL[] = "ui_panel";
    static constexpr char ATLAS_UI_BASE[] = "ui_base";
    static constexpr char BG_LOGIN[] = "bg_login";
    static constexpr char ATLAS_LOGIN[] = "login_skin";
    static constexpr char EFFECT_EQUIP_UP[] = "equip_up";
    static constexpr char ROLE_LEVEL_UP_FIRE[] = "level_up_new_fire";
    static constexpr char ROLE_LEVEL_UP_ZI[] = "level_up_new_zi";

    // The keys of the pay codes in `Globals::cmccParchaseInfo`.
    static constexpr char CMCC_MAD[] = "CMCC_MAD";
    static constexpr char CMCC_6[] = "CMCC_6";
    static constexpr char CMCC_12[] = "CMCC_12";
    static constexpr char CMCC_30[] = "CMCC_30";
    static constexpr char WIIPAY_KEY_1[] = "WIIPAY_KEY_1";
    static constexpr char WIIPAY_KEY_2[] = "WIIPAY_KEY_2";
    static constexpr char WIIPAY_KEY_3[] = "WIIPAY_KEY_3";
    static constexpr char WIIPAY_KEY_4[] = "WIIPAY_KEY_4";
    static constexpr char WIIPAY_KEY_5[] = "WIIPAY_KEY_5";

    static std::string getCamp(int camp);
    /// The picture of the camp's flag.
    static std::string getCampFlag(int camp);

    // Fixed texts by a number from a table or the wire; one outside the list reads as empty.
    static std::string JOB_NAME_ARR(int job);
    /// The formation row that suits a job.
    static std::string JOB_POS_ROW_ARR(int job);
    /// The numerals 1 to 9; 0 reads as 1.
    static std::string NUM_CHINESE(int number);

    std::string SERVER_LIST_URL;
    /// The page that the update button opens.
    std::string STORE_URL;
    std::string VERSION;
    /// The versions of the static data and of the asset extension package.
    int STATIC_DATA_CODE = 0;
    int EXTENSION_ASSET_CODE = 0;
    /// The tip for each error code of the server.
    HashMap<int, std::string> tipCodeMap;
    /// By chapter id.
    HashMap<int, std::string> ChapterNameArr;
    /// The loading screen's tips.
    std::vector<std::string> tinyTipsArr;
    /// The avatar ids of the skills whose effects are drawn magnified.
    std::vector<int> SKILL_MAGNIFY_ARR;
};

inline Constants& constants()
{
    return Constants::getInstance();
}

} // namespace tessarune
