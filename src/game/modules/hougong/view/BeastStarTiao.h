#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// The ten levels of a divine beast's form, as a row of stars of which the first few are lit.
class BeastStarTiao : public Node {
public:
    explicit BeastStarTiao(int lit);
};

} // namespace tessarune
