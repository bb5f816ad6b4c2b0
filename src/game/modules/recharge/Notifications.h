#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::recharge {

inline constexpr Notification<> UPDATE_OL_REWARD{"RechargeMediator.UPDATE_OL_REWARD"};
inline constexpr Notification<> RESET_JUBAOPENG{"RechargeMediator.RESET_JUBAOPENG"};
inline constexpr Notification<> SHOW_SALARY_FROM_CHALLENGE{"RechargeMediator.SHOW_SALARY_FROM_CHALLENGE"};

} // namespace tessarune::recharge
