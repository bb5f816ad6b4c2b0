#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::task {

/// The task's id.
inline constexpr Notification<int> SUBMIT_TASK{"TaskMediatorSUBMIT_TASK"};
inline constexpr Notification<int> REMOVE{"TaskMediatorREMOVE"};
/// The old id and the new one; they differ when a task has led on to the next.
inline constexpr Notification<int, int> UPDATE{"TaskMediatorUPDATE"};

} // namespace tessarune::task
