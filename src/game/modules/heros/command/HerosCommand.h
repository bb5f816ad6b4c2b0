#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Adds, replaces and removes the player's heroes.
class HerosCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
