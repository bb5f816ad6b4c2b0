/*
 * Takes the exploration's server messages and passes them on. Charges are stored in
 * TreasurehuntModel and then announced, outcomes go straight to the mediator as a notification,
 * and a purchase only brings up a tip.
 */
#include "game/modules/treasurehunt/command/TreasurehuntCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/utils/HtmlTool.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/treasurehunt/Notifications.h"
#include "game/modules/treasurehunt/model/TreasurehuntModel.h"
#include "game/modules/treasurehunt/model/TreasurehuntResultVo.h"
#include "platform/runtime/Timers.h"

namespace tessarune {

namespace {

void onCharges(const protocol::ExploreCharges& message)
{
    TreasurehuntModel& model = dataProxy().xunbaoModel();
    model.currentNum = message.charges;
    model.recevieRemainTimes = message.secondsToNext;
    // The time of arrival, from which secondsToNext counts down the seconds just stored.
    model.recevieTimer = millis();
    model.hadbuyNum = message.purchases;
    // Sent last, because the mediator reads the charges and the remaining time from the model in
    // response.
    sendNotification(mainui::UPDATE_XUNBAO_ICON);
}

void onOutcome(const TreasurehuntResultVo& outcome)
{
    sendNotification(treasurehunt::SHOW_RESULT, outcome);
}

void onBought(const protocol::ExploreChargesBought& message)
{
    simpleTip("购买成功，获得" + HtmlTool::getFont(message.count, 22, "#00ff00") + "次探索");
}

} // namespace

void TreasurehuntCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onCharges, onOutcome, onBought);
}

} // namespace tessarune
