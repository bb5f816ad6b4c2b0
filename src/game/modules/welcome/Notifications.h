#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::welcome {

/// The display exists; the start-up goes on from here.
inline constexpr Notification<> SHOW{"WelcomeMediator.SHOW"};
/// Takes the welcome picture away.
inline constexpr Notification<> HIDE{"WelcomeMediator.HIDE"};

} // namespace tessarune::welcome
