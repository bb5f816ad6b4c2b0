/*
 * Finds the stage area that a node hides, and paints only the bands around such an area. Where
 * hiding is not certain, or too small to matter, both functions fall back to painting everything.
 */
#include "game/global/ui/Occlusion.h"

#include "platform/display/Painter.h"

#include <cmath>

namespace tessarune {

std::optional<Rect> opaqueOnStage(const Node& node, const Rect& area)
{
    if (!node.isShown())
        return std::nullopt;
    for (const Node* shown = &node; shown; shown = shown->parent()) {
        // Opacity multiplies down the tree, so one translucent ancestor is enough to let what lies
        // below show through.
        if (shown->alpha() < 1)
            return std::nullopt;
    }
    const Transform toStage = node.transformToStage();
    // A turned or skewed area is no longer an upright rectangle, which is the only shape a `Rect`
    // can describe.
    if (toStage.b != 0 || toStage.c != 0)
        return std::nullopt;
    return toStage.apply(area);
}

void paintAround(Painter& painter, const Rect& reach, const std::optional<Rect>& hidden,
                 const std::function<void()>& paint)
{
    if (!hidden)
        return paint();
    // Whole points inside it, so that the edges that two bands share are the same numbers and meet on the
    // same pixel.
    const double left = std::ceil(hidden->x);
    const double top = std::ceil(hidden->y);
    const double right = std::floor(hidden->right());
    const double bottom = std::floor(hidden->bottom());
    if (right <= left || bottom <= top)
        return paint();
    // Top and bottom take the full width, the sides only the height between, so no band overlaps
    // another. A reach of 0, 0, 100, 100 around a hidden 10.5, 20, 50, 30 leaves 11 to 60 by 20 to
    // 50 unpainted.
    const Rect bands[] = {{reach.x, reach.y, reach.width, top - reach.y},
                          {reach.x, bottom, reach.width, reach.bottom() - bottom},
                          {reach.x, top, left - reach.x, bottom - top},
                          {right, top, reach.right() - right, bottom - top}};
    for (const Rect& band : bands) {
        const Painter::State outer = painter.state();
        if (!band.empty() && painter.enter({}, 1, band))
            paint();
        painter.restore(outer);
    }
}

} // namespace tessarune
