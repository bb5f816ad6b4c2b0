/*
 * Stores the state of the free stamina and has its panel refreshed. Both handlers end in setState,
 * which writes the state before it notifies.
 */
#include "game/modules/recharge/command/TiliFreeCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/utils/HtmlTool.h"
#include "game/modules/recharge/Notifications.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "protocol/welfare.h"

namespace tessarune {

namespace {

void setState(int state)
{
    dataProxy().chargeModel().tiliFreeState = state;
    sendNotification(recharge::RESET_TILI_FREE_PANEL);
}

void onInfo(const protocol::FreeStaminaInfo& message)
{
    // Must come before setState, whose notification redraws the panel; otherwise the panel would
    // read the previous value.
    dataProxy().chargeModel().tiliGetValue = message.value;
    setState(message.state);
}

void onTaken(const protocol::FreeStaminaTaken& message)
{
    // The gained amount appears only in the tip; tiliGetValue stays as it was.
    simpleTip("获得体力：" + HtmlTool::getFont(message.gained, 22, "#00ff00"));
    setState(message.state);
}

} // namespace

void TiliFreeCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onInfo, onTaken);
}

} // namespace tessarune
