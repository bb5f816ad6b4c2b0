#include "game/modules/guide/view/GuideArrow.h"

#include "game/global/ui/Icon.h"
#include "platform/runtime/Timers.h"

namespace tessarune {

namespace {

/// Where the fingertip lies in the picture.
constexpr double TIP_X = 10;

constexpr double BOB_HEIGHT = 10;
constexpr double BOB_STEP = 2;
/// The least time between two moves, in milliseconds.
constexpr std::int64_t BOB_PERIOD = 40;

} // namespace

GuideArrow::GuideArrow(double scale) : finger_(add<Icon>("finger"))
{
    finger_.setScale(scale);
    setPivot(TIP_X * scale, 0);
    setTouchable(false);
    // A move waits for the first frame after its time, and a late frame is not made up for.
    onFrame([this, lastMove = millis()](double) mutable {
        if (millis() - lastMove < BOB_PERIOD)
            return;
        lastMove = millis();
        bob();
    });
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
