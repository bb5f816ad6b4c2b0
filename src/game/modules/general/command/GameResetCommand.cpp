#include "game/modules/general/command/GameResetCommand.h"

#include "game/global/socket/SocketManager.h"
#include "protocol/general.h"

namespace tessarune {

namespace {

void onReset(const protocol::GameReset& message)
{
    connection().sendSimple(message.requestCode);
}

} // namespace

void GameResetCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onReset);
}

} // namespace tessarune
