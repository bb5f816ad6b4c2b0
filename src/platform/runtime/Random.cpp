/*
 * Advances a 64-bit state once per draw and mixes it into the number that the other draws are
 * derived from.
 */
#include "platform/runtime/Random.h"

namespace tessarune {

// SplitMix64.
std::uint64_t Random::next()
{
    std::uint64_t value = state_ += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

double Random::real()
{
    // 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

int Random::between(int low, int high)
{
    if (high <= low)
        return low;
    // Widened first, as the difference can overflow an int. From 1 to 6 the span is 6, and a
    // remainder of 0 to 5 is added to 1.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

} // namespace tessarune
