/*
 * Adds a click sound, an icon and attention marks to a picture button. The marks are placed from
 * `face()` when they are shown, so a later skin does not move those already there. The ball is
 * brought to the front after a light is added, to keep its number readable. `ballIcon_` and
 * `ballCount_` are plain pointers into the ball and may be used only while `ball_` is set.
 */
#include "game/global/ui/SingleButton.h"

#include "game/global/common/Constants.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/TextFieldUtil.h"
#include "platform/animation/FrameClip.h"

namespace tessarune {

namespace {

constexpr double BALL_INSET = 6;
constexpr double BALL_TEXT_WIDTH = 128;
constexpr double WHITE_STEP = 0.02;

Texture skinOrNone(std::string_view name)
{
    return name.empty() ? Texture() : resources().getPicture(name);
}

} // namespace

SingleButton::SingleButton(std::string_view skin, std::string label, std::string_view down)
    : Button(skinOrNone(skin), std::move(label), skinOrNone(down))
{
}

void SingleButton::setSkin(std::string_view skin, std::string_view down)
{
    setUpTexture(skinOrNone(skin));
    setDownTexture(skinOrNone(down));
}

void SingleButton::trigger()
{
    if (isClickSound_)
        resources().playEffectSound(Constants::SOUND_CLICK);
    // Comes last, so that nothing here uses the button after the base has acted on the click.
    Button::trigger();
}

Icon& SingleButton::addIcon(std::string_view icon, Point offset)
{
    icon_.dispose();
    Icon& picture = contents().add<Icon>(icon);
    picture.centerAt(face().center() + offset);
    picture.setTouchable(false);
    icon_ = picture;
    return picture;
}

void SingleButton::setIconPos(double x, double y)
{
    if (icon_)
        icon_->setPosition(x, y);
}

void SingleButton::showSmallBallTip(int num, double scale, std::string_view ico, Point offset)
{
    // Hiding disposes the ball, so the next call builds it afresh, with a number box as high as
    // the new ball.
    if (!ball_) {
        ball_ = add();
        ball_->setTouchable(false);
        ballIcon_ = &ball_->add<Icon>(ico);
        ballIcon_->setScale(scale);
        // The number keeps the height of the first ball, so that it stays put when a later call rescales it.
        ballCount_ = &TextFieldUtil::createTf(*ball_, {0, 0, BALL_TEXT_WIDTH, ballIcon_->height()}, {},
                                              {.size = 20, .isHtml = false});
    } else {
        ballIcon_->reset(ico);
        ballIcon_->setScale(scale);
        ball_->bringToFront();
    }
    // The ball's own origin is its centre: on a face 120 wide, without an offset, it lies at 114,
    // 6.
    ball_->setPosition(Point(face().right() - BALL_INSET, BALL_INSET) + offset);
    ballIcon_->centerAt({});
    // The box starts 64 left of the centre and so reaches equally far to both sides.
    ballCount_->setPosition(-BALL_TEXT_WIDTH / 2, ballIcon_->y());
    ballCount_->setText(std::to_string(num));
}

void SingleButton::showRoundLight(std::string_view skin, Point offset, Point scale)
{
    if (roundLight_)
        return;
    const auto clip = CommonUtil::makeFrameClip(skin);
    // `roundLight_` stays empty here, so a later call tries again.
    if (!clip)
        return;
    // On a whole pixel, so that a light of odd size is drawn as sharp as its frames.
    clip->centerPivotOnWholePoints();
    clip->setScale(scale.x, scale.y);
    clip->setPosition(face().center() + offset);
    clip->setTouchable(false);
    roundLight_ = addChild(clip);
    if (ball_)
        ball_->bringToFront();
}

void SingleButton::showWhiteLight(std::string_view skin, double targetWhite)
{
    if (whiteLight_)
        return;
    Icon& light = add<Icon>(skin);
    light.centerAt(face().center());
    light.setAlpha(0);
    light.setTouchable(false);
    // The step belongs to the listener and lasts between frames; opacity moves by 0.02 a frame,
    // whatever the time passed. With a target of 0.66 it climbs just past that, falls below 0.02
    // and climbs again. The test against 1 turns it back when the target is 1 or more.
    light.onFrame([&light, targetWhite, step = WHITE_STEP](double) mutable {
        if (light.alpha() > targetWhite || light.alpha() >= 1)
            step = -WHITE_STEP;
        else if (light.alpha() < WHITE_STEP)
            step = WHITE_STEP;
        light.setAlpha(light.alpha() + step);
    });
    whiteLight_ = light;
    if (ball_)
        ball_->bringToFront();
}

std::optional<Rect> SingleButton::getBtnBound() const
{
    return stage() ? std::optional(stageBounds()) : std::nullopt;
}

} // namespace tessarune
