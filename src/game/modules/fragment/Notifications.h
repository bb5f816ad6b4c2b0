#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::fragment {
inline constexpr Notification<> HIDE{"FragmentMedtiaor.HIDE"};
inline constexpr Notification<> SHOW{"FragmentMedtiaor.SHOW"};

} // namespace tessarune::fragment
