#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::bath {
inline constexpr Notification<> HIDE{"BathMediatorHIDE"};
inline constexpr Notification<> RE_SHOW{"BathMediatorRE_SHOW"};

} // namespace tessarune::bath
