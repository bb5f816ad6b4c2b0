#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::createrole {

inline constexpr Notification<> HIDE_CREATE{"CreateRoleMediator.HIDE_CREATE"};

} // namespace tessarune::createrole
