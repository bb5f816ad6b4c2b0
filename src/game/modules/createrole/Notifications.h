#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::createrole {

inline constexpr Notification<> HIDE_CREATE{"CreateRoleMediator.HIDE_CREATE"};
/// Takes the screen down as `HIDE_CREATE` does.
inline constexpr Notification<> BACK_LOGIN{"CreateRoleMediator.BACK_LOGIN"};
/// The account has no role yet.
inline constexpr Notification<> SHOW_CREATE{"CreateRoleMediator.SHOW_CREATE"};
/// The role has just been created.
inline constexpr Notification<> PLAY_STORY{"createrole.CreateRoleStroyCommand"};

} // namespace tessarune::createrole
