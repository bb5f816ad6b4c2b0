/*
 * Stores the day's shake count from the server and announces it with moneytree::UPDATE.
 */
#include "game/modules/moneytree/command/MoneyTreeCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/moneytree/Notifications.h"
#include "protocol/welfare.h"

#include <algorithm>

namespace tessarune {

namespace {

void onShakes(const protocol::MoneyTreeShakes& message)
{
    // A negative count becomes 0, so readers never compute more than the full allowance.
    dataProxy().moneytree_usenum = std::max(message.today, 0);
    sendNotification(moneytree::UPDATE);
}

} // namespace

void MoneyTreeCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onShakes);
}

} // namespace tessarune
