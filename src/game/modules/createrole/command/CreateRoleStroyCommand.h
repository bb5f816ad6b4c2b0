#pragma once

#include "platform/bus/Command.h"

namespace tessarune {

/// Plays the intro story of a new role and then opens the loading screen. The pages lie on the scene
/// layer and own every step, so a log-out ends the story where it is.
class CreateRoleStroyCommand : public Command {
public:
    void execute(const Notice& notice) override;
};

} // namespace tessarune
