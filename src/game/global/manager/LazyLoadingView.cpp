/*
 * Shows one spinner and at most one mask on the stage, reusing them while they exist. Each show
 * restarts the timer that calls hide, which disposes of both; listeners learn of either change by
 * event.
 */
#include "game/global/manager/LazyLoadingView.h"

#include "game/global/common/EmbedAsset.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/Veil.h"
#include "platform/animation/FrameClip.h"
#include "platform/animation/Tween.h"
#include "platform/display/Stage.h"

namespace tessarune {

namespace {

constexpr char SPINNER_ATLAS[] = "waitquanquan";
constexpr double SPINNER_FPS = 10;
constexpr double MASK_ALPHA = 0.01;
constexpr Seconds LONGEST_WAIT = 120s;

Node& addSpinner(Node& stage)
{
    // The spinner also turns while the archive of atlas descriptions is loading.
    if (!resources().hasXml(SPINNER_ATLAS))
        resources().addXml(SPINNER_ATLAS, EmbedAsset::WAIT_QUAN_QUAN_XML());

    auto& spinner = stage.add<FrameClip>(resources().getTextures(SPINNER_ATLAS), SPINNER_FPS);
    spinner.centerAt(SCREEN.center());
    // Touches pass through the spinner, so without a mask the game beneath it stays usable.
    spinner.setTouchable(false);
    return spinner;
}

} // namespace

void LazyLoadingView::show(bool showMask)
{
    Stage& stage = globals().getDisplayStage();
    if (showMask) {
        if (!mask_)
            mask_ = stage.add<Veil>(MASK_ALPHA);
        mask_->bringToFront();
    }
    if (!spinner_)
        spinner_ = addSpinner(stage);
    // Raised after the mask, so that the spinner lies on top of it.
    spinner_->bringToFront();

    autoHide_.cancel();
    autoHide_ = delayCall(*this, LONGEST_WAIT, [this] { hide(); });
    emit(OPEN);
}

void LazyLoadingView::hide()
{
    // Serves the timer as well as callers, and emits the event even when nothing was shown.
    autoHide_.cancel();
    spinner_.dispose();
    mask_.dispose();
    emit(events::CLOSE);
}

} // namespace tessarune
