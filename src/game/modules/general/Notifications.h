#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::general {

/// The server has answered a request with its error message.
inline constexpr Notification<> REQUEST_REFUSED{"ErrorTipCommand.REQUEST_REFUSED"};

} // namespace tessarune::general
