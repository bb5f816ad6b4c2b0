#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class SimpleProgressBar;

/// The strip over a combatant's head: its hit points above its rage. Both start full.
class HeadTiao : public Node {
public:
    HeadTiao();

    SimpleProgressBar* barHp = nullptr;
    SimpleProgressBar* barQI = nullptr;
};

} // namespace tessarune
