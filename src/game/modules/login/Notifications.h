#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::login {

/// The connection to the game server is open.
inline constexpr Notification<> CONNECTED_SUCCESS{"LoginMediatorCONNECTED_SUCCESS"};
/// Logs out and returns to the login screen, unless that is already showing.
inline constexpr Notification<bool> RE_LOGIN{"LoginMediatorRE_LOGIN"};
/// Drops every screen and everything that belongs to the login.
inline constexpr Notification<> DESTORY_ALL{"LoginMediatorDESTORY_ALL"};
inline constexpr Notification<> SHOW_LOGIN_BG{"LoginMediatorSHOW_LOGIN_BG"};
inline constexpr Notification<> SHOW_LOGIN_PANEL{"LoginMediatorSHOW_LOGIN_PANEL"};
inline constexpr Notification<> HIDE_LOGIN{"LoginMediatorHIDE_LOGIN"};
/// The server list screen goes with the other login screens, so nothing need answer this.
inline constexpr Notification<> DISPOSE_SERVER_LIST{"LoginMediatorDISPOSE_SERVER_LIST"};
/// True when the player asked for it.
inline constexpr Notification<bool> OPEN_SEVER_LIST{"LoginMediatorOPEN_SEVER_LIST"};

} // namespace tessarune::login
