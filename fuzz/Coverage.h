#pragma once

namespace tessarune::fuzz {

/// Clears the coverage counters that steer libFuzzer, as if nothing had run since the input began.
void forgetCoverage();

} // namespace tessarune::fuzz
