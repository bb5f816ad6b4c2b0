#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// The role message: the login has succeeded, and leads on to role creation, the intro story or loading.
class LoginCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
