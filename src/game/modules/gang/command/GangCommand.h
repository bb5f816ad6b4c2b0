#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Keeps the guild model as the server has it.
class GangCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
