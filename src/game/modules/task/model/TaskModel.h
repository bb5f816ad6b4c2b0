#pragma once

#include "core/utils/HashMap.h"
#include "game/modules/task/model/TaskVo.h"

namespace tessarune {

/// The main tasks that the server has named, by id.
class TaskModel {
public:
    using Task = std::shared_ptr<TaskVo>;

    /// Null when there is none.
    Task getTask(int id) const { return tasks_.getValue(id); }
    void add(const Task& task) { tasks_.put(task->id, task); }
    Task del(int id) { return tasks_.remove(id); }
    bool has(int id) const { return tasks_.containsKey(id); }

    /// 0 until the first task has arrived.
    int currentMainTaskId = 0;

private:
    HashMap<int, Task> tasks_;
};

} // namespace tessarune
