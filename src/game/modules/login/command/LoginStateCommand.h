#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// A refused login: a guest is registered on the spot, anyone else is told.
class LoginStateCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
