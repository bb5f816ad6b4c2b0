#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::jiuguan {
inline constexpr Notification<> SHOW_JIUGUAN{"JiuguanMediator.SHOW_JIUGUAN"};

} // namespace tessarune::jiuguan
