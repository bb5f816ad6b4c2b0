/*
 * Measures travel along the longer axis: 20 across and 25 down give 25.
 */
#include "platform/display/Touch.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

double Touch::travel() const
{
    return std::max(std::abs(position.x - start.x), std::abs(position.y - start.y));
}

} // namespace tessarune
