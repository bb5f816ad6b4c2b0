#pragma once

#include "game/global/ui/ScrollPanel.h"

namespace tessarune {

/// The points of one floor, side by side.
class TowerTiaoPanel : public ScrollPanel {
public:
    TowerTiaoPanel();

    /// Shows the floor, and a moment later glides to its open point.
    void update(int floor);

private:
    Handle pendingScroll_;
};

} // namespace tessarune
