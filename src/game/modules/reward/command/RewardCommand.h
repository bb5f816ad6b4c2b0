#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Marks the level awards that have been claimed.
class RewardCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
