/*
 * Turns touches on a node into a single tap event and draws the pressed, released and disabled
 * looks. The touch handler moves the pressed flag through setDown, and refresh derives the look
 * from the fields. Background and label sit in an inner node, so that shrinking and fading it
 * leaves the button's own transform alone.
 */
#include "platform/controls/Button.h"

#include <utility>

namespace tessarune {

Button::Button(Texture up, std::string text, Texture down)
    : Button(makeNode<Image>(std::move(up)), std::move(text))
{
    // No refresh is needed: a new button is not pressed, so the up texture is what shows.
    down_ = std::move(down);
}

Button::Button(const std::shared_ptr<Image>& background, std::string text)
    : contents_(add()), background_(contents_.addChild(background)), up_(background->texture())
{
    if (!text.empty())
        setText(std::move(text));
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
    on(events::REMOVED_FROM_STAGE, *this, [this] { setDown(false); });
}

Handle Button::onTriggered(const Owner& owner, std::function<void()> handler)
{
    return on(events::TRIGGERED, owner, std::move(handler));
}

TextField& Button::label()
{
    if (!label_) {
        label_ = &contents_.add<TextField>(background_.width(), background_.height());
        label_->setAlign(HAlign::Center, VAlign::Center);
        label_->setWordWrap(false);
        label_->setTouchable(false);
    }
    return *label_;
}

void Button::setUpTexture(Texture up)
{
    const Size before = up_.size();
    up_ = std::move(up);
    refresh();
    if (label_ && up_.size() != before)
        label_->setSize(background_.width(), background_.height());
}

void Button::setDownTexture(Texture down)
{
    down_ = std::move(down);
    refresh();
}

void Button::setEnabled(bool enabled)
{
    enabled_ = enabled;
    // Disabling drops a press in progress, so the rest of that touch cannot trigger; enabling
    // presses nothing.
    isDown_ &= enabled;
    refresh();
}

void Button::setAlphaWhenDisabled(double alpha)
{
    alphaWhenDisabled_ = alpha;
    refresh();
}

void Button::trigger()
{
    emit(events::TRIGGERED);
}

void Button::onTouch(const Touch& touch)
{
    if (touch.began()) {
        setDown(enabled_);
        return;
    }
    if (!isDown_)
        return;

    const Rect reach = background_.stageBounds().inflated(MAX_DRAG_DIST);
    const Point at = touch.position;
    const bool strayed = at.x < reach.x || at.y < reach.y || at.x > reach.right() || at.y > reach.bottom();
    // A press that is let go here does not resume when the finger comes back, since only a new
    // touch sets it down.
    if (strayed || touch.scrolling || touch.cancelled()) {
        setDown(false);
    } else if (touch.ended()) {
        // Released before the event goes out, so that handlers already find the button up.
        setDown(false);
        trigger();
    }
}

void Button::setDown(bool down)
{
    if (std::exchange(isDown_, down) != down)
        refresh();
}

void Button::refresh()
{
    background_.setTexture(isDown_ && down_ ? down_ : up_);
    const double scale = isDown_ && !down_ ? scaleWhenDown_ : 1;
    contents_.setScale(scale);
    // The offset keeps the centre still: a background of 100 by 40 at the origin with scale 0.9
    // moves by (5, 2), and 50 * 0.9 + 5 is 50 again.
    contents_.setPosition(background_.bounds().center() * (1 - scale));
    contents_.setAlpha(enabled_ ? 1 : alphaWhenDisabled_);
}

} // namespace tessarune
