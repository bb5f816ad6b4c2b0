#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Takes the features that the server opens, and the player's progress through the tutorials.
class GuideCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
