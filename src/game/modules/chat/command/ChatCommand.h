#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Stores world lines, system texts and rumours in the chat history.
class ChatCommand : public MessageCommand {
protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
