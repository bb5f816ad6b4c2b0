#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Receives the exploration's charges, its outcomes and the answer to a purchase.
class TreasurehuntCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
