/*
 * Rebuilds the row of tiles for a floor, then schedules a scroll to the open one. Floor 0 or below
 * leaves the row as it is.
 */
#include "game/modules/abyss/view/TowerTiaoPanel.h"

#include "game/global/Kit.h"
#include "game/modules/abyss/model/AbyssModel.h"
#include "game/modules/abyss/view/TowerTiao.h"

namespace tessarune {

namespace {

constexpr double CELL_STEP = 151;
constexpr double SCROLL_STEP = 153;

} // namespace

TowerTiaoPanel::TowerTiaoPanel() : ScrollPanel(HORIZONTAL_ONLY, 740, 466) {}

void TowerTiaoPanel::update(int floor)
{
    if (floor <= 0)
        return;
    disposeChildren();
    // Stays 0 without an open point, which scrolls to the start.
    int openIndex = 0;
    for (const auto& point : dataProxy().abyssModel().getCengPoint(floor)) {
        const int index = childCount();
        place<TowerTiao>({CELL_STEP * index, 0}).reset(point);
        if (point->state == AbyssModel::STATE_OPEN)
            openIndex = index;
    }
    // Otherwise a quick change of floor would still run the old floor's scroll.
    pendingScroll_.cancel();
    pendingScroll_ = delayCall(*this, 0.2s, [this, openIndex] { scrollTo(SCROLL_STEP * openIndex, 0.2s); });
}

} // namespace tessarune
