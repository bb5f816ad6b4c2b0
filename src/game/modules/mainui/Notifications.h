#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::mainui {

/// Rebuilds the hub, or refreshes it.
inline constexpr Notification<> BACK_TO_MAIN{"MainUIMediator.BACK_TO_MAIN"};

} // namespace tessarune::mainui
