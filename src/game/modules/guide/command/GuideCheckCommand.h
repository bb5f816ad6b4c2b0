#pragma once

#include "platform/bus/Command.h"

namespace tessarune {

/// Starts the first tutorial that a new player has not finished and is ready for.
class GuideCheckCommand : public Command {
public:
    void execute(const Notice& notice) override;
};

} // namespace tessarune
