#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::task {

/// The task's id.
inline constexpr Notification<int> SUBMIT_TASK{"TaskMediatorSUBMIT_TASK"};

} // namespace tessarune::task
