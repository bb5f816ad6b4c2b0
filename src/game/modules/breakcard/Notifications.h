/*
 * Names the notifications that open the decompose screen and deliver the yield of a decomposition.
 */
#pragma once

#include "platform/bus/Notification.h"
#include "protocol/cards.h"

namespace tessarune::breakcard {

inline constexpr Notification<protocol::DecomposeYield> RESULT_RESPONCE{"BreakCardMediator.RESULT_RESPONCE"};
inline constexpr Notification<> SHOW{"BreakCardMediator.SHOW"};

} // namespace tessarune::breakcard
