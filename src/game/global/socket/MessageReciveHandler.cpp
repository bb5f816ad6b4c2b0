/*
 * Maps a message code to a notification name and sends the packet on if a command is registered
 * under it. Packets that cannot be read are traced and counted in `diagnostics()`; one without a
 * command is only traced.
 */
#include "game/global/socket/MessageReciveHandler.h"

#include "game/global/socket/SocketManager.h"
#include "platform/bus/Facade.h"
#include "platform/formats/FormatError.h"
#include "platform/runtime/Trace.h"

namespace tessarune {

namespace {

void noteDropped(MessageCode code, const std::string& reason)
{
    trace("message {} is dropped: {}", code, reason);
    ++diagnostics().droppedMessages;
}

} // namespace

void MessageReciveHandler::executeHandle(MessageCode code, protocol::BodyView body)
{
    const std::string name = SocketManager::messageName(code);
    if (!Facade::getInstance().hasCommand(name)) {
        trace("服务器发来的消息没有对应的处理，消息号：{}", code);
        return;
    }

    // The commands read the body during this call, so their decoding errors surface here. Other
    // kinds of exception pass on to the caller.
    try {
        sendNotification(Notification<protocol::Packet>{name}, {code, body});
    } catch (const protocol::DecodeError& error) {
        noteDropped(code, fmt::format("{} at byte {}", error.what(), error.offset()));
    } catch (const FormatError& error) {
        noteDropped(code, error.what());
    }
}

} // namespace tessarune
