#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::welcome {

/// The display exists; the start-up goes on from here.
inline constexpr Notification<> SHOW{"WelcomeMediator.SHOW"};

} // namespace tessarune::welcome
