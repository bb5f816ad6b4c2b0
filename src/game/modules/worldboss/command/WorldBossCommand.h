#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Receives the world boss's phase, monsters, ranking and cooldown, and the box fight's boxes and duels.
class WorldBossCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
