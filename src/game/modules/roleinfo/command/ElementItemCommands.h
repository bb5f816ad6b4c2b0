#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Gives every character its element items at login.
class InitEquipCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

/// Replaces the element items of some characters.
class HeroEquipUpdCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

/// Replaces one element item after its upgrade.
class EquipUpCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
