#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class ScrollPanel;

/// The ranking by damage dealt to the world boss, with the rewards of the first places.
class WorldBossHurtBang : public Node {
public:
    WorldBossHurtBang();

    void update();

private:
    ScrollPanel* list_;
};

} // namespace tessarune
