#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Keeps the friend model as the server has it, and passes on private lines and search results.
class FriendCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
