#pragma once

#include "platform/bus/Command.h"

namespace tessarune {

/// Everything that comes before the display: the logo, the bus's wiring and the lifecycle.
class StartupCommand : public Command {
public:
    void execute(const Notice& notice) override;
};

} // namespace tessarune
