#pragma once

#include "platform/bus/Notification.h"

namespace tessarune {

/// Work done in answer to a notification. A new object is made for each one.
class Command {
public:
    virtual ~Command() = default;
    virtual void execute(const Notice& notice) = 0;
};

} // namespace tessarune
