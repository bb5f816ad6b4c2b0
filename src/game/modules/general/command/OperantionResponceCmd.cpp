/*
 * Traces the result of an operation and, when a hero or role upgrade has succeeded, tells the role
 * info module to show it. A failed upgrade, or a response to another request, goes no further than
 * the trace.
 */
#include "game/modules/general/command/OperantionResponceCmd.h"

#include "game/modules/roleinfo/Notifications.h"
#include "platform/runtime/Trace.h"
#include "protocol/general.h"

namespace tessarune {

namespace {

void onResponse(const protocol::OperationResponse& message)
{
    trace("code={} , result={}", message.requestCode, message.result);
    const bool isUpgrade = message.requestCode == ClientToServerMsg::SEND_HERO_UPGRADE ||
                           message.requestCode == ClientToServerMsg::SEND_ROLE_UPGRADE;
    if (isUpgrade && message.result == protocol::OperationResponse::SUCCESS)
        sendNotification(roleinfo::SHOW_UPGRADE_SUCCESS);
}

} // namespace

void OperantionResponceCmd::receive(const protocol::Packet& packet)
{
    dispatch(packet, onResponse);
}

} // namespace tessarune
