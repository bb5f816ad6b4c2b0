#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::fragment {
inline constexpr Notification<> HIDE{"FragmentMedtiaor.HIDE"};
inline constexpr Notification<> SHOW{"FragmentMedtiaor.SHOW"};
inline constexpr Notification<> UPDATE_INFO{"FragmentMedtiaor.UPDATE_INFO"};
inline constexpr Notification<> UPDATE_NUM{"FragmentMedtiaor.UPDATE_NUM"};

} // namespace tessarune::fragment
