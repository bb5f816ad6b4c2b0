/*
 * Puts up and takes down the start logo, the waiting text and the spinner. The logo hangs on the
 * native stage and the text on the display stage; each is kept in a `Ref`, so that a new one
 * replaces the one before. The spinner belongs to `LazyLoadingView`, which `NetMsgWaitHandler`
 * shows and hides as well.
 */
#include "game/global/manager/WaitingManager.h"

#include "game/global/common/Config.h"
#include "game/global/common/EmbedAsset.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/LazyLoadingView.h"
#include "platform/animation/Tween.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextField.h"

#include <numbers>

namespace tessarune {

namespace {

constexpr Seconds LOGO_FADE = 1s;

constexpr Size TEXT_SIZE{256, 64};
constexpr TextFormat TEXT_FORMAT{.size = 26, .align = HAlign::Center};
constexpr Point TEXT_CENTER = SCREEN.center() + Point(0, 60);

/// Fuller than the shared shadow, as the text stands over the welcome picture: 1 point at 45 degrees,
/// blurred over 2, at a strength that leaves it opaque.
constexpr TextFilter textShadow()
{
    constexpr double BLUR = 2;
    constexpr double STRENGTH = 3;
    constexpr double DISTANCE = 1;
    TextFilter shadow = TextFilter::glow(BLACK, BLUR, STRENGTH);
    // Each axis gets 1 * 1.414 / 2, about 0.71, which makes the offset 1 point long along the
    // diagonal.
    shadow.offset = {DISTANCE * std::numbers::sqrt2 / 2, DISTANCE * std::numbers::sqrt2 / 2};
    return shadow;
}

} // namespace

void WaitingManager::showLogo()
{
    Stage& stage = globals().getNativeStage();
    logo_.dispose();
    logo_ = stage.add<Image>(EmbedAsset::DEFAULT_LOGO());
    logo_->centerAt({stage.stageWidth() / 2, stage.stageHeight() / 2});
}

Seconds WaitingManager::hideLogo()
{
    // `logo_` is empty from here on, so a second call returns 0s, and a logo shown during the fade
    // is not touched by it.
    const Ref<Node> logo = std::exchange(logo_, nullptr);
    if (!logo || !runtime().displayRunning()) {
        logo.dispose();
        return 0s;
    }
    tween(*logo, LOGO_FADE).fadeTo(0).thenDispose();
    return LOGO_FADE;
}

void WaitingManager::showLazyLoading(bool showMask, const std::string& text, bool showMc)
{
    if (text.empty())
        text_.dispose();
    else
        showLazyText(text);
    // When `showMc` is false, `showMask` has no effect and a spinner already on screen stays.
    if (showMc)
        LazyLoadingView::getInstance().show(showMask);
}

void WaitingManager::showLazyText(const std::string& text)
{
    auto& field =
        globals().getDisplayStage().add<TextField>(TEXT_SIZE.width, TEXT_SIZE.height, text, TEXT_FORMAT);
    field.setVAlign(VAlign::Center);
    field.setFilter(textShadow());
    field.setTouchable(false);
    field.centerAt(TEXT_CENTER);
    // Stores the new field and disposes of the one that it replaces.
    std::exchange(text_, field).dispose();
}

void WaitingManager::hideLazyLoading()
{
    text_.dispose();
    LazyLoadingView::getInstance().hide();
}

} // namespace tessarune
