#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Stores how often the money tree has been shaken today.
class MoneyTreeCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
