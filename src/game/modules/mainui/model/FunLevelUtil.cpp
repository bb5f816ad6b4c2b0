/*
 * Decides by the main role's level which features are open, and announces what a new level brings.
 * `isFunOpen` looks a key up in `LEVEL_TABLE`; `checkCurrentLevelTip` searches the same table by
 * level and falls back to the line-up table. During a battle the check just sets a flag in the
 * data proxy, and `checkBuffer` repeats it afterwards.
 */
#include "game/modules/mainui/model/FunLevelUtil.h"

#include "game/global/common/GameDefaultTheme.h"
#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/utils/HtmlTool.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/treasurehunt/Notifications.h"
#include "platform/runtime/Clock.h"

#include <algorithm>
#include <array>

namespace tessarune {

namespace {

using Fun = FunLevelUtil;

// Of two features that open at one level, the first is announced.
constexpr auto LEVEL_TABLE = std::to_array<FunLevelEntry>({
    {Fun::FUN_TAN_SUO, "奇遇", 5, "TreasureHuntMediator.SHOW", "btn_qiyu"},
    {Fun::FUN_JINGJICHANG, "竞技场", 8, "AbstractChallengeMediatorSHOW", "btn_jingjichang"},
    {Fun::FUN_ZHAO_CAI, "招财", 10},
    {Fun::FUN_YUNBIAO, "护送", 12, "DailyMediator.SHOW_HUSONG", "btnsub_husong", "ui_daily"},
    {Fun::FUN_CHIPROB, "碎片抢夺", 15, "FragmentMedtiaor.SHOW", "btn_b_rob"},
    {Fun::FUN_HUNT_MINGGE, "猎命", 15, "HuntMinggeMediator.SHOW_CARD_HUNT", "btn_b_huntming"},
    {Fun::FUN_TOWER, "通天塔", 20, "AbstractAbyssMediatorSHOW", "btn_tongtianta"},
    {Fun::FUN_XUANSHANGLING, "悬赏令", 25, "DailyMediator.SHOW_XUANSHANGLING", "btnsub_xuan", "ui_daily"},
    {Fun::FUN_GUANJI, "挂机", 30, "BathMediatorSHOW", "btn_guaji"},
});

/// From this level on, the line-up takes this many heroes.
struct LineUpGrowth {
    int level;
    int heroes;
};

// Matched by exact level, so level 16 gives the tip for 4 heroes and level 17 gives none.
constexpr auto LINE_UP_GROWTH = std::to_array<LineUpGrowth>({{6, 3}, {16, 4}, {22, 5}, {28, 6}});

/// Lives in the data proxy, so that one player's level-up is never announced to the next.
struct DeferredCheck {
    bool pending = false;
};

std::string green(const std::string& text, int size)
{
    return HtmlTool::getFont(text, size, GameDefaultTheme::GREEN_NORAML);
}

void tipOpeningLevel(const FunLevelEntry& entry)
{
    const std::string level = std::to_string(entry.level) + "级";
    simpleTip(green(std::string(entry.name), 22) + "，在主将" + green(level, 22) + "开放", {.dey = 2500ms});
}

void tipLineUpGrowth(int level)
{
    const auto growth = std::ranges::find(LINE_UP_GROWTH, level, &LineUpGrowth::level);
    if (growth != LINE_UP_GROWTH.end())
        simpleTip("上阵人数达到:" + green(std::to_string(growth->heroes) + "人", 24), {.dey = 3500ms});
}

} // namespace

bool FunLevelUtil::isFunOpen(std::string_view key, bool isTip)
{
    const FunLevelEntry* const entry = getFunObj(key);
    // A key that is not in the table counts as open, so a mistyped key does too. The opening level
    // itself is enough: 8 opens an entry of level 8.
    if (!entry || globals().mainRoleLv() >= entry->level)
        return true;
    if (isTip)
        tipOpeningLevel(*entry);
    return false;
}

void FunLevelUtil::checkCurrentLevelTip()
{
    // This line both sets and clears the flag, so a check made outside a battle also settles a
    // deferred one. Still in battle, `checkBuffer` leaves it set.
    dataProxy().model<DeferredCheck>().pending = fightConfig().isFighting();
    if (fightConfig().isFighting())
        return;

    // The level is read now, not when the check was deferred. After going from 7 to 9 in one
    // battle, 9 is looked up.
    const int level = globals().mainRoleLv();
    if (const FunLevelEntry* entry = getFunObjByLevelUp(level)) {
        sendNotification(treasurehunt::STOP_YI_JIAN);
        // The pointer leads into the constant table, so receivers may keep it.
        sendNotification(guide::SHOW_FUN_OPEN_BY_LVEVL, entry);
    } else {
        // Reached only when no feature is announced, so a line-up level that matched an announced
        // one would lose its tip.
        tipLineUpGrowth(level);
    }
}

void FunLevelUtil::checkBuffer()
{
    if (dataProxy().model<DeferredCheck>().pending)
        checkCurrentLevelTip();
}

const FunLevelEntry* FunLevelUtil::getFunObj(std::string_view key)
{
    const auto found = std::ranges::find(LEVEL_TABLE, key, &FunLevelEntry::key);
    return found == LEVEL_TABLE.end() ? nullptr : &*found;
}

const FunLevelEntry* FunLevelUtil::getFunObjByLevelUp(int level)
{
    const auto found = std::ranges::find_if(LEVEL_TABLE, [level](const FunLevelEntry& entry) {
        // Level 10 finds nothing, as its one entry has no `cmd`.
        return entry.level == level && !entry.cmd.empty();
    });
    return found == LEVEL_TABLE.end() ? nullptr : &*found;
}

} // namespace tessarune
