#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::treasurehunt {

inline constexpr Notification<> SHOW{"TreasureHuntMediator.SHOW"};
inline constexpr Notification<> HIDE{"TreasureHuntMediator.HIDE"};
/// Ends the automatic exploring.
inline constexpr Notification<> STOP_YI_JIAN{"TreasureHuntMediator.STOP_YI_JIAN"};

} // namespace tessarune::treasurehunt
