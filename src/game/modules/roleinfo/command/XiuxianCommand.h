#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Reads the state of a character's star map.
class XiuxianCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
