/*
 * Mirrors the server's main-task messages in `TaskModel` and announces them to the rest of the
 * game. `begin` builds a record from the id and state in the message and the texts in the static
 * table. Notifications follow the change to the model, which `TaskMediator` relies on when it
 * looks the task up on UPDATE.
 */
#include "game/modules/task/command/TaskCommand.h"

#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/task/Notifications.h"
#include "game/modules/task/model/TaskModel.h"
#include "game/modules/task/model/TaskUtil.h"
#include "protocol/tasks.h"

namespace tessarune {

namespace {

/// Stores a fresh record of the task and makes it the current one.
void begin(int id, int state)
{
    const auto task = std::make_shared<TaskVo>();
    task->id = id;
    task->state = state;
    TaskUtil::readModelData(id, *task);
    TaskModel& model = dataProxy().taskModel();
    model.add(task);
    model.currentMainTaskId = id;
}

void onCurrent(const protocol::CurrentTask& message)
{
    begin(message.taskId, message.state);
    sendNotification(task::TASK_INIT_COMPLETE);
}

void onUpdate(const protocol::TaskStateUpdate& message)
{
    TaskModel& model = dataProxy().taskModel();
    // A known task only gets its new state and keeps its record. If 7 leads on to 8, 7 is deleted
    // and 8 begun; an equal id that is not yet stored also goes that way, and so gets a full
    // record.
    if (message.oldId == message.newId && model.has(message.newId)) {
        model.getTask(message.newId)->state = message.state;
        model.currentMainTaskId = message.newId;
    } else {
        model.del(message.oldId);
        begin(message.newId, message.state);
    }
    sendNotification(task::UPDATE, message.oldId, message.newId);
}

void onRemoved(const protocol::TaskRemoved& message)
{
    dataProxy().taskModel().del(message.taskId);
    sendNotification(task::REMOVE, message.taskId);
}

void onChapterArrived(const protocol::ChapterArrived& message)
{
    globals().setChapterArrived(message.chapter);
}

} // namespace

void TaskCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onCurrent, onUpdate, onRemoved, onChapterArrived);
}

} // namespace tessarune
