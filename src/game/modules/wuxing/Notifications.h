/*
 * Declares the payload-free notification on which the mediator opens the five-elements panel.
 */
#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::wuxing {

inline constexpr Notification<> SHOW{"WuxingMediator.SHOW"};

} // namespace tessarune::wuxing
