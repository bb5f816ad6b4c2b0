// Built without coverage: the compiler declares the bounds of the counters' section itself in every module
// that it instruments, and one of its own here would take their names.

#include "Coverage.h"

#include <algorithm>
#include <cstdint>

extern "C" std::uint8_t __start___sancov_cntrs[];
extern "C" std::uint8_t __stop___sancov_cntrs[];

namespace tessarune::fuzz {

void forgetCoverage()
{
    std::fill(__start___sancov_cntrs, __stop___sancov_cntrs, 0);
}

void KeptCoverage::keep()
{
    // Sized once, so that keeping allocates nothing while an input runs.
    counters_.resize(static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs));
    std::copy(__start___sancov_cntrs, __stop___sancov_cntrs, counters_.begin());
}

void KeptCoverage::putBack() const
{
    std::ranges::copy(counters_, __start___sancov_cntrs);
}

} // namespace tessarune::fuzz
