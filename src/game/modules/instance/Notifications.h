#pragma once

#include "platform/bus/Notification.h"
#include "platform/formats/Json.h"

#include <vector>

namespace tessarune::instance {

inline constexpr Notification<> SHOW_INSTANCE_PANEL{"InstanceMediator.SHOW_INSTANCE_PANEL"};
/// True also frees the stage screen's atlases.
inline constexpr Notification<bool> HIDE_INSTANCE_PANEL{"InstanceMediator.HIDE_INSTANCE_PANEL"};
inline constexpr Notification<bool> HIDE_PANEL_BY_FIGHT{"InstanceMediator.HIDE_PANEL_BY_FIGHT"};
/// Opens the stage screen on the stage with this id, and lights it.
inline constexpr Notification<int> INDICATE_FUBEN_ICON{"InstanceMediator.INDICATE_FUBEN_ICON"};
/// Launches the battle of the stage with this id.
inline constexpr Notification<int> REDAY_TO_FIGHT{"InstanceMediator.REDAY_TO_FIGHT"};
/// The results of a sweep, one for each fight and shaped like a battle report.
inline constexpr Notification<std::vector<Json>> WAPE_INSTANCE{"InstanceMediator.WAPE_INSTANCE"};
inline constexpr Notification<> UPDATE_STAR_NUM{"InstanceMediator.UPDATE_STAR_NUM"};
inline constexpr Notification<> UPDATE_THREESTAR_REWARD_STATE{
    "InstanceMediator.UPDATE_THREESTAR_REWARD_STATE"};

} // namespace tessarune::instance
