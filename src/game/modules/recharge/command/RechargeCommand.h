#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Stores the state of top-ups and welfare, and hands confirmed purchases on to the device's store.
class RechargeCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
