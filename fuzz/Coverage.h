#pragma once

#include <cstdint>
#include <vector>

namespace tessarune::fuzz {

/// Clears the coverage counters that steer libFuzzer, as if nothing had run since the input began.
void forgetCoverage();

/// The coverage counters as they stand, to be put back once work that tells nothing of the input has run.
class KeptCoverage {
public:
    void keep();
    void putBack() const;

private:
    std::vector<std::uint8_t> counters_;
};

} // namespace tessarune::fuzz
