#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Sends the request that the server asks for.
class GameResetCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
