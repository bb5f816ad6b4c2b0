/*
 * Names the messages that the world map's mediator registers for: two without a payload, to show
 * and hide, and three that carry an int.
 */
#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::worldmap {

inline constexpr Notification<> SHOW{"WorldmapMediatorshow"};
inline constexpr Notification<> HIDE{"WorldmapMediatorhide"};

// These carry a map's id.
inline constexpr Notification<int> RUN_TO{"WorldmapMediatorRUN_TO"};
inline constexpr Notification<int> TRANS_TO_MAP{"WorldmapMediatorTRANS_TO_MAP"};
inline constexpr Notification<int> TRANS_MAP_AND_HIDE_PANEL{"WorldmapMediatorTRANS_MAP_AND_HIDE_PANEL"};

} // namespace tessarune::worldmap
