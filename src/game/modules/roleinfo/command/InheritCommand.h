#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Consumes the two inheritance messages, for which the client has no screen.
class InheritCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet&) override {}
};

} // namespace tessarune
