#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Stores the arena's ladder and hands its battles to the replay.
class ChallengeCommand : public MessageCommand {
public:
    static constexpr char NAME[] = "ChallengeCommand";

protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
