#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::recharge {

inline constexpr Notification<> UPDATE_OL_REWARD{"RechargeMediator.UPDATE_OL_REWARD"};
inline constexpr Notification<> RESET_JUBAOPENG{"RechargeMediator.RESET_JUBAOPENG"};

} // namespace tessarune::recharge
