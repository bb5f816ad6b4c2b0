#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::challenge {

inline constexpr Notification<> SHOW{"AbstractChallengeMediatorSHOW"};
inline constexpr Notification<> HIDE{"AbstractChallengeMediatorHIDE"};
/// The rank, the fights used, the salary, the reports and the nearby players have arrived.
inline constexpr Notification<> UPDATE_CONTENT{"AbstractChallengeMediatorUPDATE_CONTENT"};
inline constexpr Notification<> RESET_TOP_TEN{"AbstractChallengeMediatorRESET_TOP_TEN"};

} // namespace tessarune::challenge
