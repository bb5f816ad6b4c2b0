#pragma once

/// The commands that keep track of who stands on the shared map.

#include "core/pattern/MessageCommand.h"

namespace tessarune {

class OtherRoleEnterScenceCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

class OtherRoleRemoveScenceCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

/// Nothing shows the other players' steps, so they are consumed unread.
class OtherRoleMoveCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet&) override {}
};

class MainRoleScenceChangeCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
