/*
 * Two notifications without payload, by which other modules open and close the settings panel.
 */
#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::setting {

inline constexpr Notification<> SHOW{"SettingMediatorSHOW"};
inline constexpr Notification<> HIDE{"SettingMediatorHIDE"};

} // namespace tessarune::setting
