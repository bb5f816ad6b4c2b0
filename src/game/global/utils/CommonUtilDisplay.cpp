/*
 * Creates two kinds of short-lived or decorative display objects: a looping clip from an atlas,
 * which the caller must add, and a flying dot, which adds itself to the tips layer and disposes of
 * itself on arrival.
 */
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/CommonUtil.h"
#include "platform/animation/FrameClip.h"
#include "platform/animation/Tween.h"

namespace tessarune::CommonUtil {

std::shared_ptr<FrameClip> makeFrameClip(std::string_view effId, Point position, double fps, bool isReverse)
{
    auto frames = resources().getTextures(effId);
    // Callers must check for null before they add the clip.
    if (frames.empty())
        return nullptr;
    auto clip = makeNode<FrameClip>(std::move(frames), fps);
    if (isReverse)
        clip->reverse();
    clip->setPosition(position);
    return clip;
}

void flyIconPoint(const Rect& fromRect, const Rect& toRect, std::string_view icoSkin)
{
    Icon& dot = layers().getTipsLayer().place<Icon>(fromRect.center(), icoSkin);
    // With the pivot in its middle, the dot's position is its centre, matching the rectangle
    // centres it flies between.
    dot.centerPivotOnWholePoints();
    dot.setTouchable(false);
    tween(dot, 0.4s).moveTo(toRect.center()).thenDispose();
}

} // namespace tessarune::CommonUtil
