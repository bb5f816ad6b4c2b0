#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Follows the server along the chain of main tasks.
class TaskCommand : public MessageCommand {
public:
    static constexpr char NAME[] = "AbstractTaskCommand";

protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
