#pragma once

#include "platform/bus/Notification.h"

#include <string>
#include <vector>

namespace tessarune {
struct GatherEntry;
}

namespace tessarune::worldboss {

/// These two move the player onto the boss map and open the boss screen or the box fight.
inline constexpr Notification<> ENTER_INTO{"WorldBossMediatorENTER_INTO"};
inline constexpr Notification<> GOTO_BOX_FIGHT{"WorldBossMediatorGOTO_BOX_FIGHT"};
/// Only moves the player onto the map.
inline constexpr Notification<> ENTER_TO_MOYU{"WorldBossMediatorENTER_TO_MOYU"};

// Around a battle.
inline constexpr Notification<> HIDE_BOSS_PANEL{"WorldBossMediatorHIDE_BOSS_PANEL"};
inline constexpr Notification<> SHOW_BOSS_PANEL{"WorldBossMediatorSHOW_BOSS_PANEL"};
/// The screens are left without their back button: the player goes off the map and the music changes back.
inline constexpr Notification<> LEAVE{"WorldBossMediatorLEAVE"};

// The model has changed.
inline constexpr Notification<> WORLD_BOSS_ENTRY_UPDATE{"WorldBossMediatorWORLD_BOSS_ENTRY_UPDATE"};
inline constexpr Notification<> WORLD_MONSTER_UPDATE{"WorldBossMediatorWORLD_MONSTER_UPDATE"};
inline constexpr Notification<> BOSS_HURT_BANG_UPD{"WorldBossMediatorBOSS_HURT_BANG_UPD"};
inline constexpr Notification<> REVIVE_SECOND_UPDATE{"WorldBossMediatorREVIVE_SECOND_UPDATE"};
inline constexpr Notification<> SCENE_BOX_UPDATE{"WorldBossMediatorSCENE_BOX_UPDATE"};

/// Everyone who is opening a box.
inline constexpr Notification<std::vector<GatherEntry>> SCENE_GATHER_UPDATE{
    "WorldBossMediatorSCENE_GATHER_UPDATE"};
/// Players have entered the map, so the names on the boxes may now be known.
inline constexpr Notification<> REFRESH_GATHER_NAME{"WorldBossMediatorREFRESH_GATHER_NAME"};
/// One line of markup for the box fight's log.
inline constexpr Notification<std::string> BOX_FIGHT_LOG_UPD{"WorldBossMediatorBOX_FIGHT_LOG_UPD"};

} // namespace tessarune::worldboss
