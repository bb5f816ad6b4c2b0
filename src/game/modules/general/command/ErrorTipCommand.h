#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Tells the player why the server refused a request.
class ErrorTipCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
