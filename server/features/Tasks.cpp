// The chain of main tasks, in the order of the table "task".

#include "protocol/tasks.h"
#include "server/features/Rewards.h"
#include "server/features/Stages.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

constexpr Refusal TASK_NOT_DONE{911};

// The column "subType1".
constexpr int WIN_A_STAGE = 2;
constexpr int REACH_A_LEVEL = 3;

constexpr int UNFINISHED = 0;
constexpr int FINISHED = 1;

struct Chain {
    static constexpr char KEY[] = "tasks";
    /// How many rows of "task" have been handed in.
    int handedIn = 0;
    void fields(auto& io) { io(handedIn); }
};

/// Null at the end of the chain.
const Row* currentTask(Turn& turn)
{
    const std::vector<Row>& tasks = turn.tables["task"].rows();
    const int index = turn.state<Chain>().handedIn;
    return index < std::ssize(tasks) ? &tasks[index] : nullptr;
}

/// The client has no map to walk on, so a task that names a person is finished as soon as it is given.
bool isFinished(Turn& turn, const Row& task)
{
    switch (task.integer("subType1")) {
    case WIN_A_STAGE:
        return hasPassedStage(turn, task.integer("arg1"));
    case REACH_A_LEVEL:
        return turn.player.level() >= task.integer("arg1");
    default:
        return true;
    }
}

void tellCurrent(Turn& turn)
{
    if (const Row* task = currentTask(turn))
        turn.send(protocol::CurrentTask{task->id(), isFinished(turn, *task) ? FINISHED : UNFINISHED});
}

void tellIfFinished(Turn& turn)
{
    const Row* task = currentTask(turn);
    if (task && isFinished(turn, *task))
        turn.send(protocol::TaskStateUpdate{task->id(), task->id(), FINISHED});
}

void handIn(Turn& turn, const protocol::HandInTask& request)
{
    const Row& task = turn.tables.row("task", request.taskId);
    const Row* current = currentTask(turn);
    // Two reports in quick succession make a client hand a task in twice, which is no fault of its player.
    if (!current || task.id() < current->id())
        return turn.send(protocol::TaskRemoved{task.id()});
    require(&task == current && isFinished(turn, task), TASK_NOT_DONE);

    grantTaskReward(turn, task);
    ++turn.state<Chain>().handedIn;
    if (const Row* next = currentTask(turn))
        turn.reply(protocol::TaskStateUpdate{task.id(), next->id(), UNFINISHED});
    else
        turn.reply(protocol::TaskRemoved{task.id()});
    tellIfFinished(turn);
}

/// The client hands a task in for every report that it gets, so it is told only once it is back at the
/// stages.
void onDeed(Turn& turn, const Deed& deed)
{
    if (deed.kind == STAGES_VIEWED)
        tellIfFinished(turn);
}

void skipFinishedTasks(Turn& turn)
{
    for (const Row* task = currentTask(turn); task && isFinished(turn, *task); task = currentTask(turn))
        ++turn.state<Chain>().handedIn;
}

} // namespace

void addTasks(Rules& rules)
{
    rules.on(handIn);
    rules.deeds.add(onDeed);
    rules.loggedIn.add(tellCurrent);
    rules.roleCreated.add([](Turn& turn) {
        if (!turn.player.simulated)
            skipFinishedTasks(turn);
    });
}

} // namespace tessarune::server
