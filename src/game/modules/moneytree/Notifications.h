/*
 * Declares the notices that open the money tree panel and refresh it.
 */
#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::moneytree {

inline constexpr Notification<> SHOW{"MoneyTreeMediatorSHOW"};
inline constexpr Notification<> UPDATE{"MoneyTreeMediatorUPDATE"};

} // namespace tessarune::moneytree
