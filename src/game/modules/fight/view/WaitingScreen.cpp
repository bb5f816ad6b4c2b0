/*
 * Holds a veil and a loading clip on the tips layer. showFightLoading puts both up with the veil
 * still clear, switchFightLoading fades the veil in, and endBlack drops the clip, fades the veil
 * out and disposes it.
 */
#include "game/modules/fight/view/WaitingScreen.h"

#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/Veil.h"
#include "game/modules/fight/view/EffectClip.h"
#include "platform/animation/Tween.h"

namespace tessarune {

namespace {

constexpr Seconds FADE = 0.7s;
constexpr Point LOADING_CENTER = SCREEN.center() - Point{0, 100};
constexpr const char* LOADING_ATLAS = "fight_loading";

} // namespace

void WaitingScreen::decodeLoadingAhead()
{
    resources().decodeAhead({LOADING_ATLAS});
}

void WaitingScreen::showFightLoading(Callback callback)
{
    disposeFightLoading();
    Node& tips = layers().getTipsLayer();
    quad_ = tips.add<Veil>(0);

    FrameClip* loading = addEffectClip(tips, LOADING_ATLAS, 10, LOADING_CENTER);
    loading_ = loading;
    // Without a clip no COMPLETE would come, so the caller goes on at once.
    if (!loading)
        return callback();
    loading->setLoop(false);
    loading->on(events::COMPLETE, *loading, std::move(callback));
}

void WaitingScreen::switchFightLoading(Callback callback)
{
    fadeTo(1, std::move(callback));
}

void WaitingScreen::endBlack(Callback callback)
{
    dropLoading();
    fadeTo(0, [this, callback = std::move(callback)] {
        quad_.dispose();
        callback();
    });
}

void WaitingScreen::disposeFightLoading()
{
    quad_.dispose();
    dropLoading();
}

/// Only the animation holds its atlas, which thus goes with it; the next curtain makes it again.
void WaitingScreen::dropLoading()
{
    loading_.dispose();
}

void WaitingScreen::fadeTo(double alpha, Callback callback)
{
    // With no veil up there is nothing to fade, but the callback still runs, so a caller waiting
    // on endBlack or switchFightLoading is not left hanging.
    if (!quad_)
        return callback();
    cancelTweens(*quad_);
    tween(*quad_, FADE).fadeTo(alpha).onComplete(std::move(callback));
}

} // namespace tessarune
