#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::abyss {

inline constexpr Notification<> SHOW{"AbstractAbyssMediatorSHOW"};
inline constexpr Notification<> HIDE{"AbstractAbyssMediatorHIDE"};
/// The climb's progress has arrived; the argument is the floor that the server named.
inline constexpr Notification<int> UPDATE_GROUP{"AbstractAbyssMediatorUPDATE_GROUP"};

} // namespace tessarune::abyss
