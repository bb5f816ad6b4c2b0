#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::roleinfo {

inline constexpr Notification<> ROLE_PROP_CHANGE{"RoleInfoMediator.ROLE_PROP_CHANGE"};
/// The hero's model id.
inline constexpr Notification<int> NEW_HERO_ADDED{"RoleInfoMediator.NEW_HERO_ADDED"};
inline constexpr Notification<> SHOW_UPGRADE_SUCCESS{"RoleInfoMediator.SHOW_UPGRADE_SUCCESS"};

} // namespace tessarune::roleinfo
