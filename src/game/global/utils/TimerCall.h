#pragma once

#include "platform/runtime/Owner.h"

/// The tick that all countdowns share, every 200 ms. Each works out its remaining time from `millis()`.
namespace tessarune::TimerCall {

/// Calls `call` on every tick from the next one, until `owner` ends or the handle is cancelled.
/// Registering the same lambda for the same owner again replaces it and keeps its turn.
Handle registerCall(const Owner& owner, std::function<void()> call);

/// Takes off every call of `owner`, also in the middle of a tick.
void remove(const Owner& owner);

} // namespace tessarune::TimerCall
