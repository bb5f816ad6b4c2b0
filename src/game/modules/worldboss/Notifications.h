#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::worldboss {

/// Players have entered the map, so the names on the boxes may now be known.
inline constexpr Notification<> REFRESH_GATHER_NAME{"WorldBossMediatorREFRESH_GATHER_NAME"};
inline constexpr Notification<> HIDE_BOSS_PANEL{"WorldBossMediatorHIDE_BOSS_PANEL"};
inline constexpr Notification<> SHOW_BOSS_PANEL{"WorldBossMediatorSHOW_BOSS_PANEL"};
inline constexpr Notification<> WORLD_BOSS_ENTRY_UPDATE{"WorldBossMediatorWORLD_BOSS_ENTRY_UPDATE"};
inline constexpr Notification<> ENTER_INTO{"WorldBossMediatorENTER_INTO"};
inline constexpr Notification<> GOTO_BOX_FIGHT{"WorldBossMediatorGOTO_BOX_FIGHT"};

} // namespace tessarune::worldboss
