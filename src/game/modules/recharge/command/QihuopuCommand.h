#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Stores the rare goods on offer, and announces their purchase.
class QihuopuCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
