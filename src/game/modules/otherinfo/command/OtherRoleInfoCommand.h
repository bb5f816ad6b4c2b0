#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Turns another player's record into roles, for the viewer.
class OtherRoleInfoCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
