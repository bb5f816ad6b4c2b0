#pragma once

#include "platform/bus/Command.h"

namespace tessarune {

/// The one place where every feature is wired to the bus. A server message whose code is not listed
/// here is dropped.
class RegisterModulesCommand : public Command {
public:
    static constexpr Notification<> NAME{"RegisterModulesCommand"};

    void execute(const Notice& notice) override;
};

} // namespace tessarune
