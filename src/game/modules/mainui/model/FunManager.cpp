/*
 * Keeps an open flag for each known feature number, and the table that `reset` fills decides which
 * numbers are known.
 */
#include "game/modules/mainui/model/FunManager.h"

namespace tessarune {

void FunManager::openFun(int key, bool isOpen)
{
    // Without this check `put` would add unknown numbers to the table.
    if (flags_.containsKey(key))
        flags_.put(key, isOpen);
}

void FunManager::reset()
{
    // A new feature must be in one of these two lists, or `openFun` will ignore it.
    for (const int key : {ROLE_SCREEN, CHAPTER_STAGES, FRIEND, SETTING, NOTICE, MOYU, ACTIVITY, RECHARGE})
        flags_.put(key, true);
    for (const int key :
         {HOUGONG_FUN,    SKILL_FUN,      FRAGMENT,    HUAN_JIN,     SHEN_YUAN,     XUAN_SHANG_LING,
          JING_JI_CHANG,  JIUGUAN,        FIGHT_SET,   BANG_HUI,     XUN_BAO,       CHUANGCHENG,
          EQUIP_STRENGTH, XIU_XIAN_XINTU, SHI_HUN,     SOU_HUN,      FUBEN_SAODANG, SKILL_COMBINE,
          HOUGONG_SKILL,  HOUGONG_INVADE, XIAN_NV_CHI, QUE_XIAO_HUI, MONEYTREE})
        flags_.put(key, false);
}

} // namespace tessarune
