#pragma once

#include "tools/drive/Step.h"

#include <vector>

namespace tessarune::drive {

/// A screen, tab or dialog, and how it is reached from the stop before it.
struct Stop {
    std::string name;
    /// The last step is the one that opens it.
    std::vector<Step> way;
    /// Part of a text, or a picture, by which it is known.
    std::string landmark;
    /// Closes it, where the next stop's way does not begin on it.
    std::vector<Step> exit = {};
    /// How long it takes to fade in, once the landmark is there.
    Seconds fadeIn = 0.3s;
};

/// A row of stops that leads from a veteran's hub back to it, and can be walked again and again.
struct Walk {
    std::string area;
    std::vector<Stop> stops;
};

/// Every screen, tab and dialog of the game. The journey that looks at them and the benchmarks that time
/// them both follow this table.
std::vector<Walk> tour();

/// What a visitor does along a walk.
struct Visitor {
    std::function<void(const Stop&)> beforeOpening = [](const Stop&) {};
    std::function<void(const Stop&)> onArrival = [](const Stop&) {};
};

/// Throws `DriveError`, naming the stop, when one cannot be reached or left.
void follow(Driver& driver, const Walk& walk, const Visitor& visitor = {});

} // namespace tessarune::drive
