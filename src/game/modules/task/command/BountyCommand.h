#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Keeps the bounty orders equal to the server's offer.
class BountyCommand : public MessageCommand {
public:
    static constexpr char NAME[] = "AbstractBountyCommand";

protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
