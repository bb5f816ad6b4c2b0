#pragma once

#include "platform/display/Node.h"

#include <vector>

namespace tessarune {

/// A row of picture buttons with a light behind the one last pressed, at first the leftmost.
class MedallionTabs : public Node {
public:
    /// The button's position, from 0; also for the one that is lit already.
    static constexpr Event<int> PRESSED{"pressed"};

    MedallionTabs(const std::vector<std::string_view>& pictures, double pitch);
};

} // namespace tessarune
