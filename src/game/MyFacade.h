#pragma once

#include "platform/bus/Facade.h"

namespace tessarune {

/// The game's side of the bus: it wires the start command and traces every notification.
class MyFacade : private Owner {
public:
    static constexpr Notification<> STARTUP{"STARTUP_BY_MYFACADE"};

    explicit MyFacade(Facade::CommandFactory startCommand);

    void startUp() { sendNotification(STARTUP); }
};

} // namespace tessarune
