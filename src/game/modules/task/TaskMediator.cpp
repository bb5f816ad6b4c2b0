/*
 * Reacts to a main task that has been finished by showing an effect and, for some finish types,
 * handing the task in. `TaskCommand` updates the model before it sends UPDATE, so `onUpdate` can
 * read the new state there. SUBMIT_TASK sends the hand-in at once, without these checks.
 */
#include "game/modules/task/TaskMediator.h"

#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/tips/ToolTip.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/task/Notifications.h"
#include "game/modules/task/model/TaskModel.h"
#include "game/modules/task/model/TaskUtil.h"
#include "platform/animation/Tween.h"
#include "protocol/tasks.h"

namespace tessarune {

namespace {

void submitTask(int id)
{
    connection().send(protocol::HandInTask{id});
}

bool isHandedInByClient(const TaskVo& task)
{
    return task.finishType == TaskUtil::FINISH_TYPE_DIALOG ||
           task.finishType == TaskUtil::FINISH_TYPE_FUBEN || task.finishType == TaskUtil::FINISH_TYPE_LEVELUP;
}

void onUpdate(int oldId, int newId)
{
    // Differing ids mean that the chain has moved on, as from 7 to 8; task 8 has just begun, so
    // nothing is celebrated.
    const auto task = oldId == newId ? dataProxy().taskModel().getTask(newId) : nullptr;
    if (!task || (task->state != TaskUtil::STATE_COMPLETE && task->state != TaskUtil::STATE_DELIVERED))
        return;

    ToolTip::ins().showEffectTip("taskfinish");
    // During a fight the id is only put aside in `tempMemory`, and no hand-in is sent from here.
    if (fightConfig().isFighting())
        globals().tempMemory.task_auto_sumbit = newId;
    else if (isHandedInByClient(*task))
        delayCall(globals().login(), 0.2s, [newId] { submitTask(newId); });
}

} // namespace

void TaskMediator::regInerestsHandlers()
{
    addHandler(task::UPDATE, onUpdate);
    addHandler(task::SUBMIT_TASK, submitTask);
}

} // namespace tessarune
