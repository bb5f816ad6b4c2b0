#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::instance {

/// True also frees the stage screen's atlases.
inline constexpr Notification<bool> HIDE_INSTANCE_PANEL{"InstanceMediator.HIDE_INSTANCE_PANEL"};

} // namespace tessarune::instance
