#pragma once

#include "core/pattern/MessageCommand.h"
#include "protocol/framing.h"

namespace tessarune {

/// Keeps the fragment model equal to the server's, and passes on targets, battles and results.
class FragmentCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
