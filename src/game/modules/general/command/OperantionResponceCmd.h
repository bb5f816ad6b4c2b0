#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Takes the outcome of a request that has no answer of its own.
class OperantionResponceCmd : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
