#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Receives the idle slots, all at once or one by one.
class BathCommand : public MessageCommand {
public:
    /// The player has asked for a free seat, so the next report of a slot may be its answer.
    static bool& reqEnter();

protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
