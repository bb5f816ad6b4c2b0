#include "game/modules/guide/view/GuideMask.h"

#include "game/global/common/Config.h"
#include "platform/animation/Tween.h"
#include "platform/display/Quad.h"

namespace tessarune {

namespace {

constexpr Seconds TIME_OUT = 60s;

/// The opening is framed in the gold of the panels' edges, with a glow that fades into the dark.
constexpr Rgb GOLD = 0xF2B93F;
constexpr double EDGE_WIDTH = 2;
constexpr double EDGE_ALPHA = 0.95;
constexpr double GLOW_ALPHAS[] = {0.4, 0.22, 0.1};
constexpr double GLOW_RING_WIDTH = 2;

/// A ring of that width around the outside of `inner`.
void addRing(Node& parent, const Rect& inner, double width, double alpha)
{
    const Rect outer = inner.inflated(width);
    const Rect sides[] = {
        {outer.x, outer.y, outer.width, width},
        {outer.x, inner.bottom(), outer.width, width},
        {outer.x, inner.y, width, inner.height},
        {inner.right(), inner.y, width, inner.height},
    };
    for (const Rect& side : sides)
        parent.place<Quad>(side.origin(), side.width, side.height, GOLD, alpha);
}

} // namespace

GuideMask::GuideMask(const Rect& opening, int opacityPercent)
{
    const Rect above{0, 0, SCREEN.width, opening.y};
    const Rect left{0, opening.y, opening.x, opening.height};
    const Rect right{opening.right(), opening.y, SCREEN.width - opening.right(), opening.height};
    const Rect below{0, opening.bottom(), SCREEN.width, SCREEN.height - opening.bottom()};
    for (const Rect& side : {above, left, right, below}) {
        if (!side.empty())
            place<Quad>(side.origin(), side.width, side.height, BLACK, opacityPercent / 100.0);
    }

    if (!opening.empty()) {
        addRing(*this, opening, EDGE_WIDTH, EDGE_ALPHA);
        Rect ring = opening.inflated(EDGE_WIDTH);
        for (const double alpha : GLOW_ALPHAS) {
            addRing(*this, ring, GLOW_RING_WIDTH, alpha);
            ring = ring.inflated(GLOW_RING_WIDTH);
        }
    }

    delayCall(*this, TIME_OUT, [this] { dispose(); });
}

} // namespace tessarune
