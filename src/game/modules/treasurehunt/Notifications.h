#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::protocol {
struct ExploreOutcome;
}

namespace tessarune::treasurehunt {

inline constexpr Notification<> SHOW{"TreasureHuntMediator.SHOW"};
inline constexpr Notification<> HIDE{"TreasureHuntMediator.HIDE"};
inline constexpr Notification<protocol::ExploreOutcome> SHOW_RESULT{"TreasureHuntMediator.SHOW_RESULT"};
/// Ends the reveal of a special reward.
inline constexpr Notification<> CLOSE_SPECIAL{"TreasureHuntMediator.CLOSE_SPECIAL"};
/// Ends the automatic exploring.
inline constexpr Notification<> STOP_YI_JIAN{"TreasureHuntMediator.STOP_YI_JIAN"};

} // namespace tessarune::treasurehunt
