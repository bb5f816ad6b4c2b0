/*
 * Declares the notification, without arguments, that makes the engine mediator open the display.
 */
#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::engine {

inline constexpr Notification<> SETUP_DISPLAY{"EngineMediator.SETUP_DISPLAY"};

} // namespace tessarune::engine
