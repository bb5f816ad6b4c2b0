#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Stores the lottery's board after each deal, shuffle and opened card.
class ShengBingCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
