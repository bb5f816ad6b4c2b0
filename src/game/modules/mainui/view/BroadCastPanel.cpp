/*
 * Plays queued lines one after another: `show` starts the chain only while the panel is off the
 * stage, and a timer then calls `showNext` for each further line until the queue is empty.
 */
#include "game/modules/mainui/view/BroadCastPanel.h"

#include "game/global/Kit.h"

namespace tessarune {
namespace {

constexpr Rect STRIP{0, 0, 700, 32};
constexpr double SHADE_HEIGHT = 28;
constexpr double SHADE_ALPHA = 0.2;
constexpr Seconds FADE_TIME = 0.4s;
constexpr Seconds SHOW_TIME = 7.5s;
/// A light outline, half as strong as it is blurred.
constexpr TextFilter OUTLINE = TextFilter::glow(BLACK, 2, 1);

} // namespace

BroadCastPanel::BroadCastPanel()
{
    setX((SCREEN.width - STRIP.width) / 2);
    setClip(STRIP);
    setTouchable(false);
    add<Quad>(STRIP.width, SHADE_HEIGHT, BLACK, SHADE_ALPHA);
    text_ = &createTf(*this, STRIP, {}, {.vAlign = VAlign::Top});
    text_->setFilter(OUTLINE);
    text_->setShrinkToFit(false);
}

void BroadCastPanel::show(std::string str)
{
    queue_.push_back(std::move(str));
    // With a parent, a line is already on show and its timer will fetch this one. Starting here
    // too would cut that line short.
    if (!parent())
        showNext();
}

void BroadCastPanel::showNext()
{
    if (queue_.empty())
        return removeFromParent();
    text_->setText(std::move(queue_.front()));
    queue_.pop_front();
    if (!parent())
        layers().getTipsLayer().addChild(*this);
    setAlpha(0);
    tween(*this, FADE_TIME).fadeTo(1);
    delayCall(*this, SHOW_TIME, [this] { showNext(); });
}

} // namespace tessarune
