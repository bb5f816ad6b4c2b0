/*
 * Looks up each sent code in two lists to choose between a spinner with a mask, one without, and
 * none. It keeps no record of what is awaited: a packet of whatever code hides the spinner, even
 * one that `WaitingManager` has shown. A new request needs an entry in one of the lists to get a
 * spinner.
 */
#include "game/global/socket/NetMsgWaitHandler.h"

#include "game/global/manager/LazyLoadingView.h"
#include "protocol/ClientToServerMsg.h"

#include <algorithm>

namespace tessarune {

namespace {

using namespace ClientToServerMsg;

/// The player can touch nothing until these are answered.
constexpr std::array WITH_MASK{
    REQ_INIT_JIUGUAN,
    REQ_RECUIT_JIUGUAN,
    REQ_FIGHT_FUBEN,
    UPGREAD_EQUIP,
    SKILL_COMBINE,
    SKILL_ASSGIN,
    SKILL_OFF,
    REQ_CHALLEGE_SOMEONE,
    REQ_DEL_HERO,
    REQ_HOUGONG_INVADE,
    REQ_ROB_YUEBAO,
    ABYSS_INFO,
    ABYSS_GROUP_REFRESH,
    ABYSS_FIGHT,
    REQ_SELL_SKILL_CARD,
    REQ_XIUXIAN_DICE,
    REQ_XIUXIAN_INFO,
    TRIG_HUNT_NORMAL,
    TRIG_HUNT_YUANBO_ONE,
    TRIG_HUNT_YUANBO_TEN,
    HUNT_SELL_ALL,
    HUNT_PICK_UP_ALL,
    M2421_DRAW_HERO,
    SND_ENTER_XIANNVCHI,
    SEND_FUBEN_GUAJI,
    REQ_WORLD_BOSS_ATTACK,
    REQ_FRAGMENT_INFO,
    REQ_FRAGMENT_ROB_LIST,
    REQ_FRAGMENT_FIGHT,
    REQ_FRAGMENT_COMBINE,
    CG_2705_GET_QIHUOPU_INFO,
    CG_2706_REFRESH_QIHUOPU,
    CG_2707_BUY_ITEM_QIHUOPU,
    CG_2708_BAOKU_INFO,
    CG_2709_BAOKU_RESET,
    CG_2710_BAOKU_OPEN_CARD,
    CG_2711_BAOKU_BEGIN_DRAW,
    CG_2713_GET_FREE_TILI,
    CG_2714_BOX_OPEN,
};

// The spinner turns for these too, but the player can go on touching the screen.
constexpr std::array WITHOUT_MASK{
    REQ_REFRESH_JIUGUAN,  HOUGONG_TAKE_AROUND, TALK_TO_NPC,         GET_TASK_REWARD,
    REQ_CHALLEANGE_TOP10, GET_CHALLENGE,       REQ_CHALLEGE_REWARD, REQ_MONEY_TREE,
    REQ_HUANJING,         REQ_OTHER_INFO,      REQ_YUEPAO_INFO,     SND_START_YUEPAO,
    REQ_BOUNTY_INFO,      REQ_GANG_INFO,       REQ_SKILL_HUNT,      REQ_OPEN_BOX,
    SND_OPEN_XIANNVCHI,   SEND_HUN_SHI,        REQ_XUN_BAO,         REQ_SHOP_INFO,
    SEND_BUY_SHOP_ITEM,   SEND_HERO_UPGRADE,   SEND_ROLE_UPGRADE,   SEND_GET_THREE_STAR_REWARD,
};

} // namespace

void NetMsgWaitHandler::sendedHandler(MessageCode code)
{
    // The masked list is searched first and would win if a code stood in both. `REQ_FIGHT_FUBEN`
    // thus gives `show(true)` and `REQ_SHOP_INFO` gives `show(false)`, while a code in neither
    // list leaves the view as it is.
    if (std::ranges::count(WITH_MASK, code) > 0)
        showWaiting(true);
    else if (std::ranges::count(WITHOUT_MASK, code) > 0)
        showWaiting(false);
}

// The code is ignored, so a message that the server sends unasked ends the wait as well.
void NetMsgWaitHandler::receiveHandler(MessageCode)
{
    hideWaiting();
}

void NetMsgWaitHandler::showWaiting(bool showMask)
{
    LazyLoadingView::getInstance().show(showMask);
}

void NetMsgWaitHandler::hideWaiting()
{
    LazyLoadingView::getInstance().hide();
}

} // namespace tessarune
