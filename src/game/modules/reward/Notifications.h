#pragma once

#include "platform/bus/Notification.h"

#include <string>

namespace tessarune::reward {

inline constexpr Notification<> LEVELAWARD_RESPONSE{"RewardMediatorLEVELAWARD_RESPONSE"};

/// Asks for the lottery's board; the screen opens when that arrives.
inline constexpr Notification<> SHOW_SHENGBING{"RewardMediatorSHOW_SHENGBING"};
inline constexpr Notification<> RESET_SHENGBING{"RewardMediatorRESET_SHENGBING"};
/// The key of the card that was opened.
inline constexpr Notification<std::string> DRAW_END_SHENGBING{"RewardMediatorDRAW_END_SHENGBING"};
inline constexpr Notification<> SHUFFLE_SHENGBING{"RewardMediatorSHUFFLE_SHENGBING"};

} // namespace tessarune::reward
