#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Applies the server's reports of stars, daily fights and claimed chapter rewards to the stage model.
class InstanceCommand : public MessageCommand {
public:
    static constexpr char NAME[] = "AbstractInstanceCommand";

protected:
    void receive(const protocol::Packet& packet) override;
};

} // namespace tessarune
