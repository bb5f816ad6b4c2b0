#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::mainloader {

/// The role is known: show the loading screen and then the hub.
inline constexpr Notification<> SHOW_MAINLOADER{"MainLoaderMediatorSHOW_MAINLOADER"};
/// The hub stands.
inline constexpr Notification<> HIDE_MAINLOADER{"MainLoaderMediatorHIDE_MAINLOADER"};

} // namespace tessarune::mainloader
