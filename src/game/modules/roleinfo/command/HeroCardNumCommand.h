#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Keeps the numbers of spare hero cards.
class HeroCardNumCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
