#include "game/modules/guide/view/GuideArrow.h"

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

void GuideArrow::bob()
{
    if (finger_.y() >= 0)
        speed_ = -BOB_STEP;
    else if (finger_.y() <= -BOB_HEIGHT)
        speed_ = BOB_STEP;
    finger_.setY(finger_.y() + speed_);
}

} // namespace tessarune
