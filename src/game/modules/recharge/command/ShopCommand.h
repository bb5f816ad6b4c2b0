#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Stores the timed sale, and announces the results of draws and purchases.
class ShopCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
