/*
 * Traces each opened box and passes the whole message on as a notification. It stores nothing
 * itself, so showing the prize is up to the listeners.
 */
#include "game/modules/bag/command/BagCommand.h"

#include "game/modules/bag/Notifications.h"
#include "platform/runtime/Trace.h"
#include "protocol/workshop.h"

namespace tessarune {

namespace {

void onBoxOpened(const protocol::BoxOpened& prize)
{
    trace("Box opened: type={} itemId={} num={}", prize.type, prize.itemId, prize.num);
    sendNotification(bag::SHOW_BOX_OPEN_RESULT, prize);
}

} // namespace

void BagCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onBoxOpened);
}

} // namespace tessarune
