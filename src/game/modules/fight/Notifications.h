#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::fight {

/// Whether the open battle's music is heard.
inline constexpr Notification<bool> FIGHT_SOUND_SWITCH{"FightMediatorFIGHT_SOUND_SWITCH"};

} // namespace tessarune::fight
