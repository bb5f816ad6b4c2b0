/*
 * Declares the notifications about characters on the map. The type argument is the payload, so a
 * sender of TOUCH_NPC passes a whole NpcVo and MOVE_TO_NPC an int. NpcMediator registers for all
 * of them, with handlers that do nothing.
 */
#pragma once

#include "game/modules/npc/model/NpcVo.h"
#include "platform/bus/Notification.h"

namespace tessarune::npc {

inline constexpr Notification<> SHOW_MAP_NPC{"NpcMediatorSHOW_MAP_NPC"};
inline constexpr Notification<> REMOVE_MAP_NPC{"NpcMediatorREMOVE_MAP_NPC"};
inline constexpr Notification<NpcVo> TOUCH_NPC{"NpcMediatorTOUCH_NPC"};
inline constexpr Notification<> INIT_NPC_TASK{"NpcMediatorINIT_NPC_TASK"};
/// The character's id.
inline constexpr Notification<int> MOVE_TO_NPC{"NpcMediatorMOVE_TO_NPC"};
inline constexpr Notification<> HIDE_NPC_TALK{"NpcMediatorHIDE_NPC_TALK"};
inline constexpr Notification<> RELATE_TO_NPC{"NpcMediatorRELATE_TO_NPC"};
inline constexpr Notification<> DEL_CONTACT_NPC{"NpcMediatorDEL_CONTACT_NPC"};
inline constexpr Notification<> SHOW_NPC_DIALOG{"NpcMediatorSHOW_NPC_DIALOG"};

} // namespace tessarune::npc
