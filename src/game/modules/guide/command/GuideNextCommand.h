#pragma once

#include "game/modules/guide/Notifications.h"
#include "platform/bus/Command.h"

namespace tessarune {

/// Registered under the notification that a tutorial step waits for, for as long as it waits.
class GuideNextCommand : public Command {
public:
    void execute(const Notice&) override { sendNotification(guide::NEXT_GUIDE); }
};

} // namespace tessarune
