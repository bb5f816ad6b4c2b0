/*
 * Applies the server's bounty messages to `BountyModel` and then notifies the views. An offer adds
 * orders, a change or a departure alters or removes one by its uid, and an acceptance updates the
 * number still allowed. The model is changed before the matching notification goes out, so that a
 * handler reading it finds the new state.
 */
#include "game/modules/task/command/BountyCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/utils/QualityText.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/task/Notifications.h"
#include "game/modules/task/model/BountyModel.h"
#include "game/modules/task/model/TaskUtil.h"
#include "platform/formats/Convert.h"
#include "platform/runtime/Timers.h"
#include "protocol/tasks.h"

namespace tessarune {

namespace {

void setOwner(BountyVo& order, const protocol::BountyOwner& owner)
{
    order.ownId = owner.uid;
    // Without the test for empty, an order that nobody has taken would count as the player's
    // whenever the main role's uid is empty too.
    order.isMyself = !owner.uid.empty() && owner.uid == dataProxy().mainRoleUid();
    order.ownName = owner.name;
    order.ownLv = owner.level;
    // Widened before the multiplication: 3,000,000 seconds give 3,000,000,000 ms, more than a
    // 32-bit int holds.
    order.protectTime = std::int64_t{owner.protectSeconds} * 1000;
}

bool isNobody(const std::string& uid)
{
    // Both "" and "0" stand for nobody, while "7" is a player. A uid of two or more characters is
    // somebody, whatever its digits.
    return uid.size() < 2 && toInt(uid) == 0;
}

/// The counts that lead an offer, which are taken also before the main role exists.
struct OfferCounts {
    // These must stay the first fields of the offer, in this order, because `onOffer` decodes them
    // from the start of the same body that it later reads as a whole.
    std::int32_t refreshSeconds{};
    std::int32_t acceptsLeft{};
    void fields(auto& io) { io(refreshSeconds, acceptsLeft); }
};

/// Orders from earlier offers stay until the server takes them away.
void onOffer(protocol::BodyView body)
{
    const auto counts = protocol::decode<OfferCounts>(body);
    BountyModel& model = dataProxy().bountyModel();
    model.remainRereshTime = counts.refreshSeconds;
    // Belongs to the seconds set above: `millisToRefresh` counts them down from this moment, so
    // the two must be set together.
    model.receiveTimer = millis();
    model.currentTuneNum = counts.acceptsLeft;
    // Without one the orders are not read at all.
    if (!dataProxy().mainRoleVo)
        return;

    for (const auto& entry : protocol::decode<protocol::BountyOffer>(body).orders) {
        const auto order = TaskUtil::makeBountyModel(entry.orderId);
        // An order whose kind has no table row is left out, and the rest of the offer still
        // counts.
        if (!order)
            continue;
        // Must come before `addTask`, which files the order under this uid.
        order->uid = entry.uid;
        setOwner(*order, entry.owner);
        order->state = isNobody(order->ownId) ? TaskUtil::STATE_UNACCEPT : TaskUtil::STATE_UNCOMPLETE;
        model.addTask(order);
    }
    sendNotification(task::RESET);
    sendNotification(task::RESET_BOUNTY_TIMER);
    sendNotification(mainui::UPDATE_DAILY_BTN_TIP);
}

void onChanged(const protocol::BountyChanged& message)
{
    BountyModel& model = dataProxy().bountyModel();
    const auto order = model.getTask(message.uid);
    if (!order)
        return;
    // Changes the shared record in place, so whoever holds the same pointer, such as a
    // `BountyCell`, sees the new owner too.
    order->id = message.orderId;
    setOwner(*order, message.owner);
    if (message.flag == protocol::BountyChanged::GONE) {
        model.delTask(message.uid);
        sendNotification(task::DEL_BOUNTY_CELL, message.uid);
    } else if (message.flag == protocol::BountyChanged::UPDATED) {
        order->state = TaskUtil::STATE_UNCOMPLETE;
        sendNotification(task::UPDATE_BOUNTY_CELL, message.uid);
    }
}

void onAccepted(const protocol::BountyAccepted& message)
{
    BountyModel& model = dataProxy().bountyModel();
    if (const auto order = model.getTask(message.uid)) {
        simpleTip("成功接受悬赏令:" + qualityText(order->name, 22, order->quality));
    }
    // Stored even when the order is unknown; only the tip depends on finding it.
    model.currentTuneNum = message.acceptsLeft;
    sendNotification(task::UPDATE_BOUNTY_NUM);
}

void onLeft(const protocol::BountyLeft& message)
{
    // The removed order is kept here because `isMyself` is still needed once the model has let go
    // of it.
    const auto order = dataProxy().bountyModel().delTask(message.uid);
    sendNotification(task::DEL_BOUNTY_CELL, message.uid);
    if (order && order->isMyself)
        ToolTip::ins().showEffectTip("taskfinish");
}

} // namespace

void BountyCommand::receive(const protocol::Packet& packet)
{
    // Takes the raw body, since `onOffer` decodes it in two steps.
    if (packet.code == protocol::BountyOffer::code)
        return onOffer(packet.body);
    dispatch(packet, onChanged, onAccepted, onLeft);
}

} // namespace tessarune
