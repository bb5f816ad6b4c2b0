/*
 * Gives access to the one `TaskModel` that commands and mediators share.
 */
#include "game/modules/task/model/TaskModel.h"

#include "game/global/proxy/DataModelProxy.h"

namespace tessarune {

TaskModel& DataModelProxy::taskModel()
{
    return model<TaskModel>();
}

} // namespace tessarune
