/*
 * Adds tap events to a scrolling container, through a touch listener that exists only while the
 * trigger is on.
 */
#include "game/global/ui/ScrollPanel.h"

namespace tessarune {

ScrollPanel::ScrollPanel(Axis scrollProfile, double width, double height, bool isHasTrig)
    : ScrollContainer(scrollProfile, width, height)
{
    setHasTrigger(isHasTrig);
}

void ScrollPanel::setHasTrigger(bool hasTrigger)
{
    // Cancelled first, so that switching it on twice does not report each tap twice.
    trigger_.cancel();
    if (hasTrigger)
        trigger_ = on(events::TOUCH, *this, [this](const Touch& touch) { onSprTouch(touch); });
}

void ScrollPanel::onSprTouch(const Touch& touch)
{
    if (!touch.isTap())
        return;
    emit(TRIGGERED, touch);
    emit(events::TRIGGERED);
}

} // namespace tessarune
