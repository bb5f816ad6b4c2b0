#pragma once

#include "platform/bus/Notification.h"

#include <string>

namespace tessarune::task {

inline constexpr Notification<> TASK_INIT_COMPLETE{"TaskMediatorTASK_INIT_COMPLETE"};
/// The task's id.
inline constexpr Notification<int> SUBMIT_TASK{"TaskMediatorSUBMIT_TASK"};
inline constexpr Notification<int> REMOVE{"TaskMediatorREMOVE"};
/// The old id and the new one; they differ when a task has led on to the next.
inline constexpr Notification<int, int> UPDATE{"TaskMediatorUPDATE"};

// The bounty orders.
inline constexpr Notification<> RESET{"TaskMediatorRESET"};
inline constexpr Notification<> RESET_BOUNTY_TIMER{"TaskMediatorRESET_BOUNTY_TIMER"};
inline constexpr Notification<> UPDATE_BOUNTY_NUM{"TaskMediatorUPDATE_BOUNTY_NUM"};
/// The order's uid.
inline constexpr Notification<std::string> UPDATE_BOUNTY_CELL{"TaskMediatorUPDATE_BOUNTY_CELL"};
inline constexpr Notification<std::string> DEL_BOUNTY_CELL{"TaskMediatorDEL_BOUNTY_CELL"};

// The daily panel: on its world-boss, escort or bounty tab.
inline constexpr Notification<> SHOW_DAILY{"DailyMediator.SHOW"};
inline constexpr Notification<> SHOW_HUSONG{"DailyMediator.SHOW_HUSONG"};
inline constexpr Notification<> SHOW_XUANSHANGLING{"DailyMediator.SHOW_XUANSHANGLING"};
/// Closes it without leading anywhere.
inline constexpr Notification<> HIDE_DAILY{"DailyMediator.HIDE"};

} // namespace tessarune::task
