/*
 * Adds both backgrounds before the bars that lie on them, and takes the rage bar's offset from the
 * upper background's height.
 */
#include "game/modules/fight/view/HeadTiao.h"

#include "game/global/ui/Icon.h"
#include "game/global/ui/ProgressBar.h"

namespace tessarune {

HeadTiao::HeadTiao()
{
    const Point rageCorner{0, add<Icon>("hp_bar_di").height() + 1};
    place<Icon>(rageCorner, "nuqi_bar_di");
    barHp = &add<SimpleProgressBar>("hp_bar");
    barQI = &place<SimpleProgressBar>(rageCorner, "nuqi_bar");
}

} // namespace tessarune
