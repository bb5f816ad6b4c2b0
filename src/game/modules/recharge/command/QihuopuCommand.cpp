/*
 * Stores the rare goods on offer before announcing them, since that notification carries no data
 * and its listeners turn to the model. A purchase is not stored, only passed on by its id.
 */
#include "game/modules/recharge/command/QihuopuCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/recharge/Notifications.h"
#include "game/modules/recharge/model/QihuopuModel.h"
#include "platform/runtime/Timers.h"
#include "protocol/shop.h"

namespace tessarune {

namespace {

void onOffers(const protocol::RareGoods& message)
{
    QihuopuModel& model = dataProxy().qihuopuModel();
    // Arrival time and remaining seconds belong together: the seconds count from this moment, so
    // neither should be changed without the other.
    model.receiveTimer = millis();
    model.remainTime = message.secondsToRefresh;
    model.resetShowItem(message.offerIds);
    sendNotification(recharge::RESET_QIHUOPU);
}

void onBought(const protocol::RareGoodsBought& message)
{
    sendNotification(recharge::QIHUOPU_BUY_RESULT, message.offerId);
}

} // namespace

void QihuopuCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onOffers, onBought);
}

} // namespace tessarune
