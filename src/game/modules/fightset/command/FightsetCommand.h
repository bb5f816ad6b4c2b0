#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Receives the line-up; nothing else writes it.
class FightsetCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
