/*
 * Builds a veil and a centred frame with a scrolling column for derived panels to fill, and asks
 * to be closed on a touch outside.
 */
#include "game/modules/fragment/view/ReportBasePanel.h"

#include "game/global/Kit.h"
#include "game/modules/skill/view/CardParts.h"

namespace tessarune {

ReportBasePanel::ReportBasePanel(double frameWidth, double frameHeight)
    : frame((SCREEN.width - frameWidth) / 2, (SCREEN.height - frameHeight) / 2, frameWidth, frameHeight)
{
    constexpr double INSET = 10;
    add<Veil>(0.6);
    CardParts::addFrame(*this, frame, "panel_text_di");
    // The negative inflation shrinks the frame: the default 492 by 406 leaves a column of 472 by
    // 386.
    scroller = &CardParts::addColumn(*this, frame.inflated(-INSET));
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

void ReportBasePanel::onTouch(const Touch& touch)
{
    // Only the end point counts, so a touch that starts inside and is released outside closes the
    // panel too.
    if (touch.ended() && !frame.contains(touch.position))
        emit(events::CLOSE);
}

void ReportBasePanel::pop()
{
    layers().getPopUiLayer().addChild(*this);
}

} // namespace tessarune
