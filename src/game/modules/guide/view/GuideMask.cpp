/*
 * Frames the opening with up to four dark quads and puts nothing over the opening itself, so
 * touches there do not meet the mask.
 */
#include "game/modules/guide/view/GuideMask.h"

#include "game/global/common/Config.h"
#include "platform/animation/Tween.h"
#include "platform/display/Quad.h"

namespace tessarune {

namespace {

constexpr Seconds TIME_OUT = 60s;

} // namespace

GuideMask::GuideMask(const Rect& opening, int opacityPercent)
{
    // The upper and lower strips take the full width, the side ones only the opening's height.
    // Overlapping strips would darken a spot twice.
    const Rect above{0, 0, SCREEN.width, opening.y};
    const Rect left{0, opening.y, opening.x, opening.height};
    const Rect right{opening.right(), opening.y, SCREEN.width - opening.right(), opening.height};
    const Rect below{0, opening.bottom(), SCREEN.width, SCREEN.height - opening.bottom()};
    for (const Rect& side : {above, left, right, below}) {
        if (!side.empty())
            place<Quad>(side.origin(), side.width, side.height, BLACK, opacityPercent / 100.0);
    }

    delayCall(*this, TIME_OUT, [this] { dispose(); });
}

} // namespace tessarune
