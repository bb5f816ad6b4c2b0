#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Stores the state of the free stamina.
class TiliFreeCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
