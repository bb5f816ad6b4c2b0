#pragma once

#include "core/pattern/MessageCommand.h"
#include "protocol/framing.h"

namespace tessarune {

/// Passes on what an opened box held.
class BagCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
