/*
 * Builds a modal window from back to front: veil, clipped background, frame, back button. The
 * frame is made before the background is placed, because position and clip come from its bounds.
 * The button goes through the virtual `onBtnBackTrig`, so a derived window can do something else
 * than close.
 */
#include "game/global/ui/PopBlackPanel.h"

#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/ui/ScaleIcon.h"
#include "game/global/ui/Veil.h"
#include "game/global/utils/ButtonUtils.h"

namespace tessarune {

namespace {

constexpr Rect FRAME_GRID{8, 23, 22, 26};
constexpr double BORDER = 3;

} // namespace

PopBlackPanel::PopBlackPanel(double frameWidth, double frameHeight, double backdropAlpha)
{
    resources().hold(*this, "ui_panel_base");
    blackDi = &add<Veil>(backdropAlpha);
    bgspr = &add();
    iconPanelDi = &bgspr->add<Icon>("panel_base_di");
    kuang = &add<ScaleIcon>("panel_box", FRAME_GRID, frameWidth, frameHeight);
    kuang->centerAt(SCREEN.center());

    const Rect window = frame();
    const Rect inside = window.inflated(-BORDER);
    bgspr->setPosition(inside.origin());
    // The clip is in the space of `bgspr`, hence its zero origin; a 640 by 500 frame leaves 634 by
    // 494.
    bgspr->setClip(Rect({}, inside.size()));
    iconPanelDi->centerAt({window.width / 2 + BORDER, window.height / 2 + BORDER});

    btnBack = &ButtonUtils::makeBackBtn(*this, [this] { onBtnBackTrig(); });
}

Rect PopBlackPanel::frame() const
{
    return kuang->bounds();
}

void PopBlackPanel::onBtnBackTrig()
{
    emit(events::CLOSE);
}

} // namespace tessarune
