#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tessarune {

/// Seeded chance for play: the same seed gives the same numbers on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    /// In [0, 1).
    double real();
    double real(double low, double high) { return low + real() * (high - low); }
    /// From `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high);
    bool chance(double probability) { return real() < probability; }

    /// One element of a list that is not empty.
    auto& pick(auto& list) { return list[between(0, static_cast<int>(std::size(list)) - 1)]; }

    void shuffle(auto& list)
    {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last)
            std::swap(list[last], list[between(0, last)]);
    }

private:
    std::uint64_t state_;
};

} // namespace tessarune
