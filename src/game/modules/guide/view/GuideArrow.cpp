#include "game/modules/guide/view/GuideArrow.h"

#include "game/global/common/Config.h"
#include "game/global/ui/Icon.h"
#include "platform/animation/Tween.h"

namespace tessarune {

namespace {

/// Where the fingertip lies in the picture.
constexpr double TIP_X = 10;

constexpr double BOB_HEIGHT = 10;
constexpr double BOB_STEP = 2;
constexpr Seconds BOB_PERIOD = 40ms;

} // namespace

GuideArrow::GuideArrow(double scale) : finger_(add<Icon>("finger"))
{
    finger_.setScale(scale);
    setPivot(TIP_X * scale, 0);
    setTouchable(false);
    repeatCall(*this, BOB_PERIOD, [this] { bob(); });
}

void GuideArrow::pointAt(Point tip)
{
    setPosition(tip);
    // The hand lies right of and below the tip, unless that would take it over an edge.
    const Rect hand = finger_.bounds();
    setScale(tip.x - pivot().x + hand.right() > SCREEN.right() ? -1 : 1,
             tip.y + hand.bottom() > SCREEN.bottom() ? -1 : 1);
}

void GuideArrow::bob()
{
    if (finger_.y() >= 0)
        speed_ = -BOB_STEP;
    else if (finger_.y() <= -BOB_HEIGHT)
        speed_ = BOB_STEP;
    finger_.setY(finger_.y() + speed_);
}

} // namespace tessarune
