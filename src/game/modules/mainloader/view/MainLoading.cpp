/*
 * Shows a loading screen whose bar follows the clock, not any real progress. `showSimple` builds
 * the nodes and fades them in; after that `step` runs each frame and `showTip` adds a line of
 * text. `progress_` owns both the fade-in and the steps, so resetting it stops them, as
 * `hideAndCallback` does before it fades out. `bar_` is a plain pointer to a child of `screen_`,
 * so it may be used only while the screen stands.
 */
#include "game/modules/mainloader/view/MainLoading.h"

#include "game/global/common/Config.h"
#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/ui/ProgressBar.h"
#include "game/global/ui/ScaleIcon.h"
#include "platform/animation/Tween.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/formats/Convert.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextField.h"

namespace tessarune {

namespace {

constexpr const char* PORTRAITS[] = {"npc0007", "npc0009", "npc0012", "npc0027", "npc0029",
                                     "npc0041", "npc0042", "npc0057", "npc0058"};
constexpr double PORTRAIT_SCALE = 1.4;
constexpr Point PORTRAIT_CENTER = SCREEN.center() - Point(0, 40);

constexpr Rect FRAME{275, 476, 516, 66};
constexpr Rect FRAME_GRID{67, 24, 1, 1};
constexpr double BAR_TOP = FRAME.y + 23;

constexpr Size TIP_SIZE{800, 32};
constexpr int TIP_FONT_SIZE = 22;
constexpr double TIP_ABOVE_BOTTOM = 75;

constexpr Seconds FADE = 0.3s;
constexpr std::int64_t STEP_MILLIS = 70;
constexpr int POINTS_PER_STEP = 10;
constexpr int CALLBACK_STEP = 11;

std::string tipMarkup(const std::string& tip)
{
    return "小提示：" + replaceAll(replaceAll(tip, "#begin", "<font color='#00ff00'>"), "#end", "</font>");
}

} // namespace

void MainLoading::showSimple(std::function<void()> addedCallback)
{
    // A second call while the screen stands is dropped together with its callback.
    if (screen_)
        return;
    build();
    addedCallback_ = std::move(addedCallback);
    steps_ = 0;
    nextStepAfterMillis_ = 0;

    screen_->setAlpha(0);
    tween(*screen_, FADE).fadeTo(1).ownedBy(progress_).onComplete([this] {
        everyFrame(progress_, [this](double) { step(); });
        showTip();
    });
}

void MainLoading::build()
{
    Node& screen = globals().getDisplayStage().add();
    screen_ = screen;
    resources().hold(screen, "ui_loading");
    screen.add<Quad>(SCREEN.width, SCREEN.height);

    auto& portrait = screen.add<Icon>(runtime().random().pick(PORTRAITS));
    portrait.setScale(PORTRAIT_SCALE);
    portrait.centerAt(PORTRAIT_CENTER);

    screen.place<ScaleIcon>(FRAME.origin(), "loading_main_di", FRAME_GRID, FRAME.width, FRAME.height);
    bar_ = &screen.place<SimpleProgressBar>({0, BAR_TOP}, "loading_main_bar");
    bar_->centerX(FRAME.center().x);
    bar_->update(0, FRAME.width);
}

void MainLoading::showTip()
{
    if (constants().tinyTipsArr.empty())
        return;
    // The text lies on the native stage, so its design sizes are multiplied by the game scale. The
    // box does not shrink with it: at scale 0.5 the font is 11 but the box stays 800 by 32, at
    // scale 2 they are 44 and 1600 by 64.
    Stage& stage = globals().getNativeStage();
    const double scale = config().gameScale();
    const double stretch = std::max(scale, 1.0);
    const TextFormat format{.size = toInt(TIP_FONT_SIZE * scale), .align = HAlign::Center};

    auto& tip = stage.add<TextField>(TIP_SIZE.width * stretch, TIP_SIZE.height * stretch, "", format);
    tip.setHtmlText(tipMarkup(runtime().random().pick(constants().tinyTipsArr)));
    tip.centerX(stage.stageWidth() / 2);
    tip.setY(stage.stageHeight() - TIP_ABOVE_BOTTOM * scale);
    tip_ = tip;
}

void MainLoading::step()
{
    if (millis() <= nextStepAfterMillis_)
        return;
    nextStepAfterMillis_ = millis() + STEP_MILLIS;

    // Step 1 gives 11 and step 51 gives 511. Step 52 gives 521, which is cut to 516 and ends the
    // stepping.
    const double width = 1 + POINTS_PER_STEP * ++steps_;
    bar_->update(std::min(width, FRAME.width), FRAME.width);
    if (width > FRAME.width)
        progress_.reset();
    // The member is emptied before the call, so the callback cannot run twice.
    if (steps_ == CALLBACK_STEP && addedCallback_)
        std::exchange(addedCallback_, nullptr)();
}

void MainLoading::hideAndCallback(std::function<void()> callback)
{
    if (!screen_)
        return;
    // Stops a fade-in that is still running from working against the fade-out. An `addedCallback_`
    // still waiting for its step will not run.
    progress_.reset();
    bar_->update(FRAME.width, FRAME.width);
    // The tip is not a child of `screen_` and would not fade with it, so it goes when the fade
    // begins.
    tween(*screen_, FADE)
        .delay(FADE)
        .fadeTo(0)
        .onStart([this] { tip_.dispose(); })
        .onComplete([this, callback] {
            dispose();
            if (callback)
                callback();
        });
}

void MainLoading::dispose()
{
    progress_.reset();
    tip_.dispose();
    screen_.dispose();
}

} // namespace tessarune
