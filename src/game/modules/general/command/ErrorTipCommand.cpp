/*
 * Handles the server's error message: it ends the waiting state, tells the fight code and any
 * listeners that a request failed, and shows the player a tip.
 */
#include "game/modules/general/command/ErrorTipCommand.h"

#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/WaitingManager.h"
#include "game/global/tips/ToolTip.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/general/Notifications.h"
#include "platform/runtime/Trace.h"
#include "protocol/general.h"

namespace tessarune {

namespace {

/// The tavern asks for its free refresh unprompted, so a refusal is none of the player's concern.
constexpr int TAVERN_NOT_DUE = 167;

void onError(const protocol::ErrorTip& message)
{
    if (!globals().isGaming)
        waiting().hideLazyLoading();
    // Returns before the failure is passed on, so neither the fight code nor listeners hear of it
    // and no tip appears.
    if (message.errorCode == TAVERN_NOT_DUE) {
        trace("酒馆刷新时间未到，不能刷新");
        return;
    }
    fightConfig().requestFailed();
    sendNotification(general::REQUEST_REFUSED);

    std::string text = constants().tipCodeMap.getOr(message.errorCode);
    // A code without a text still gives a tip, which names the code.
    if (text.empty()) {
        text = "something wrong happen,key:" + std::to_string(message.errorCode);
        trace("{}", text);
    }
    simpleTip(text);
}

} // namespace

void ErrorTipCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onError);
}

} // namespace tessarune
