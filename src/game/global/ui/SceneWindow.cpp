/*
 * Lays a shade under a frame, drawn in from the frame's edge on each side; only the shade gets the
 * given opacity, and neither takes touches.
 */
#include "game/global/ui/SceneWindow.h"

#include "game/global/Kit.h"

namespace tessarune {

namespace {

constexpr double FRAME_WIDTH = 4;

} // namespace

SceneWindow::SceneWindow(Size size, double shade)
{
    const Rect opening = Rect({}, size).inflated(-FRAME_WIDTH);
    place<ScaleIcon>(opening.origin(), "panel_heidi", opening.width, opening.height).setAlpha(shade);
    add<ScaleIcon>("panel_box", Rect{8, 23, 22, 26}, size.width, size.height);
    setTouchable(false);
}

} // namespace tessarune
