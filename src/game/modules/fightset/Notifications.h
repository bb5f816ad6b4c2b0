#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::fightset {

inline constexpr Notification<> SHOW{"FightsetMediator.SHOW"};
/// Closes the formation screen without leading anywhere.
inline constexpr Notification<> HIDE{"FightsetMediator.HIDE"};
/// The data proxy holds a new line-up.
inline constexpr Notification<> UPDATE_FORMAT{"FightsetMediator.UPDATE_FORMAT"};

} // namespace tessarune::fightset
