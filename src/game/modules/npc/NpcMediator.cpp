/*
 * Registers one empty handler for each listed notification, those of the task module included.
 */
#include "game/modules/npc/NpcMediator.h"

#include "game/modules/npc/Notifications.h"
#include "game/modules/task/Notifications.h"

namespace tessarune {

void NpcMediator::regInerestsHandlers()
{
    // The lambda takes no parameters, so one form serves notifications with and without a payload.
    const auto accept = [this](const auto&... notifications) { (addHandler(notifications, [] {}), ...); };
    accept(npc::SHOW_MAP_NPC, npc::REMOVE_MAP_NPC, npc::TOUCH_NPC, npc::INIT_NPC_TASK, npc::MOVE_TO_NPC,
           npc::HIDE_NPC_TALK, npc::RELATE_TO_NPC, npc::DEL_CONTACT_NPC, npc::SHOW_NPC_DIALOG, task::REMOVE,
           task::UPDATE);
}

} // namespace tessarune
