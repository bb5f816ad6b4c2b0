/*
 * Reports the hub as ready and then spreads the follow-up requests over time. The delays all count
 * from the call and do not wait for one another or for replies, so a closed feature just leaves
 * its slot empty. Which features are asked for is decided at once, not when a delay ends.
 */
#include "game/modules/mainui/command/StartUpRequests.h"

#include "game/global/common/Globals.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/mainui/command/NoticeCommand.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "game/modules/mainui/model/FunManager.h"
#include "game/modules/worldboss/model/WorldBossModel.h"
#include "platform/animation/Tween.h"
#include "protocol/ClientToServerMsg.h"

namespace tessarune {
namespace {

constexpr int TUTORIAL_BELOW_LEVEL = 6;

void announceWorldBoss()
{
    const int state = dataProxy().worldBossModel().state;
    if (state == 1)
        NoticeCommand::broadcast("世界BOSS（战纣王）马上就要开始了");
    else if (state == 2)
        NoticeCommand::broadcast("世界BOSS（战纣王）正在战斗中");
}

void checkTutorial()
{
    // Read when the delayed call runs: level 5 still gets the check, level 6 does not.
    if (globals().mainRoleLv() < TUTORIAL_BELOW_LEVEL)
        sendNotification(guide::CHECK_HAS_GUIDE);
}

void requestAfter(Seconds delay, MessageCode request, void (*then)() = nullptr)
{
    // `then` runs right after the request is sent, without waiting for the answer.
    delayCall(globals().login(), delay, [request, then] {
        connection().sendSimple(request);
        if (then)
            then();
    });
}

} // namespace

void sendStartUpRequests()
{
    using namespace ClientToServerMsg;

    connection().sendSimple(REQ_GAME_INIT_COMPLETE);
    MobilePayUtil::getInstance().initIAP();
    announceWorldBoss();

    requestAfter(0.3s, SEND_GUANKA_STAR_REQ, checkTutorial);
    requestAfter(0.6s, REQ_JUBAOPENG_INFO);
    if (FunManager::getInstance().isOpen(FunManager::JIUGUAN))
        requestAfter(1s, REQ_INIT_JIUGUAN);
    // The `false` keeps a closed feature from showing its tip here. At level 14 this request and
    // the bounty one are skipped, while those at 2 and 3 seconds go out.
    if (FunLevelUtil::isFunOpen(FunLevelUtil::FUN_CHIPROB, false))
        requestAfter(1.5s, REQ_FRAGMENT_INFO, announceWorldBoss);
    if (FunLevelUtil::isFunOpen(FunLevelUtil::FUN_JINGJICHANG, false))
        requestAfter(2s, GET_CHALLENGE);
    if (FunLevelUtil::isFunOpen(FunLevelUtil::FUN_XUANSHANGLING, false))
        requestAfter(2.5s, REQ_BOUNTY_INFO);
    if (FunLevelUtil::isFunOpen(FunLevelUtil::FUN_YUNBIAO, false))
        requestAfter(3s, REQ_YUEPAO_INFO);
}

} // namespace tessarune
