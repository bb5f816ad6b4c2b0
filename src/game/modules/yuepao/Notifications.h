#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::yuepao {

inline constexpr Notification<> SHOW{"YuepaoMediatorSHOW"};

} // namespace tessarune::yuepao
