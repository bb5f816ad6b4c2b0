#include "game/modules/general/command/GameResetCommand.h"

#include "game/global/socket/SocketManager.h"
#include "platform/runtime/Trace.h"
#include "protocol/general.h"

namespace tessarune {

namespace {

// The codes of the client's requests; any other is a message's, which no server reads from a client.
constexpr int FIRST_REQUEST = ClientToServerMsg::REGISTER;
constexpr int LAST_REQUEST = ClientToServerMsg::CG_2715_GUIDE_INFO;

void onReset(const protocol::GameReset& message)
{
    if (message.requestCode < FIRST_REQUEST || message.requestCode > LAST_REQUEST) {
        trace("message 4011 asks for {}, which is no request: nothing is sent", message.requestCode);
        return;
    }
    connection().sendSimple(message.requestCode);
}

} // namespace

void GameResetCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onReset);
}

} // namespace tessarune
