/*
 * Turns touches into a press and a tap. A press starts only off the tile's controls, and scrolling
 * or straying too far ends it; moving back does not revive it.
 */
#include "game/global/ui/PressableTile.h"

namespace tessarune {

namespace {

/// How far outside the tile a press may stray.
constexpr double PRESS_MARGIN = 50;

} // namespace

PressableTile::PressableTile()
{
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

void PressableTile::setPressedOverlay(Node& overlay)
{
    overlay_ = &overlay;
    overlay.setTouchable(false);
    overlay.setVisible(false);
}

void PressableTile::onTouch(const Touch& touch)
{
    if (touch.began())
        return setPressed(!isOnControl(touch.position));
    if (touch.moved()) {
        if (touch.scrolling || !stageBounds().inflated(PRESS_MARGIN).contains(touch.position))
            setPressed(false);
        return;
    }
    // Worked out before the press is cleared but reported after it, so `onTapped` finds the
    // overlay already hidden.
    const bool tapped = pressed_ && touch.isTap() && !isOnControl(touch.position);
    setPressed(false);
    if (tapped)
        onTapped();
}

void PressableTile::setPressed(bool pressed)
{
    pressed_ = pressed;
    if (overlay_)
        overlay_->setVisible(pressed);
}

} // namespace tessarune
