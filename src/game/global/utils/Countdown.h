#pragma once

#include <cstdint>

/// What remains of a wait of `seconds` that the server told of when `millis()` was `since`. Both go on below
/// zero once it is over.
namespace tessarune::Countdown {

std::int64_t millisLeft(std::int64_t seconds, std::int64_t since);
/// A second counts until it has wholly passed.
std::int64_t secondsLeft(std::int64_t seconds, std::int64_t since);

} // namespace tessarune::Countdown
