#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tessarune {

/// One area of the tour, walked on a screen of that many pixels.
struct Outing {
    std::string area;
    int width;
    int height;

    std::string size() const;
};

void PrintTo(const Outing& outing, std::ostream* out); // NOLINT(readability-identifier-naming)

/// Each area of the tour once at 1066x640 and once at 1920x1080, in the tour's order.
std::vector<Outing> everyAreaAtBothSizes();

} // namespace tessarune
