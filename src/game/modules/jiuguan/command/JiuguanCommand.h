#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Reads the tavern's offer and the soul counts.
class JiuguanCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
