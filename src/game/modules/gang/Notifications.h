/*
 * Names the guild notifications, none of which carries data: GangCommand changes the model first
 * and then sends one, so a receiver reads the new state from the model.
 */
#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::gang {

inline constexpr Notification<> SHOW{"GangMediatorSHOW"};
/// The player no longer has a guild.
inline constexpr Notification<> HIDE{"GangMediatorHIDE"};
inline constexpr Notification<> RESET_GANG_LIST{"GangMediatorRESET_GANG_LIST"};
inline constexpr Notification<> RESET_MY_GANG{"GangMediatorRESET_MY_GANG"};
inline constexpr Notification<> UPDATE_MEMBER_LIST{"GangMediatorUPDATE_MEMBER_LIST"};
inline constexpr Notification<> UPDATE_APPLY_LIST{"GangMediatorUPDATE_APPLY_LIST"};

} // namespace tessarune::gang
