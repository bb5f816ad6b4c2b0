#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Keeps the card list, the worn cards and the card hunt equal to the server's.
class SkillCardCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
