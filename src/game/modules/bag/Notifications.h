/*
 * Declares the bag's notifications; the forward declaration spares includers the protocol header.
 */
#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::protocol {
struct BoxOpened;
}

namespace tessarune::bag {

inline constexpr Notification<> OPEN_BAG{"BagMediator.OPEN_BAG"};
inline constexpr Notification<protocol::BoxOpened> SHOW_BOX_OPEN_RESULT{"BagMediator.SHOW_BOX_OPEN_RESULT"};

} // namespace tessarune::bag
