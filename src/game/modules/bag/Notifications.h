#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::bag {

inline constexpr Notification<> OPEN_BAG{"BagMediator.OPEN_BAG"};

} // namespace tessarune::bag
