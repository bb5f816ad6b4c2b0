#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Stores the player's loose properties and the counts of spare hero cards.
class KeyValuePropCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
