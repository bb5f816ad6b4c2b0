#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Stores the progress of the climb and hands the tower's battles to the replay.
class AbyssCommand : public MessageCommand {
public:
    static constexpr char NAME[] = "AbstractAbyssCommand";

protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
