#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::abyss {

inline constexpr Notification<> HIDE{"AbstractAbyssMediatorHIDE"};

} // namespace tessarune::abyss
