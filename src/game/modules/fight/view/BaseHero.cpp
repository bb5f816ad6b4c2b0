/*
 * Draws a figure from an atlas, keeping one clip for each action and facing and showing one at a
 * time. A change of state goes through `updateAvatar`, which finds or builds the clip, hides the
 * previous one and mirrors the new one for the left. Hiding the figure pauses the clip. `PrevHero`
 * supplies the atlas, and must do so before the first update, since a state once asked for is not
 * looked up again until it changes.
 */
#include "game/modules/fight/view/BaseHero.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/animation/FrameClip.h"
#include "platform/display/TextureAtlas.h"

#include <cmath>

namespace tessarune {

namespace {

constexpr char FALLBACK_AVATAR[] = "4001";
constexpr double DEFAULT_BODY_HEIGHT = 150;
constexpr Rect LABEL_BOX{-64, 0, 128, 32};
constexpr int LABEL_SIZE = 20;
constexpr int YELLOW_FROM_GRADE = 9;
/// Every action lasts about two thirds of a second, however many frames it has.
constexpr double ACTIONS_PER_SECOND = 1.5;

} // namespace

BaseHero::BaseHero(std::shared_ptr<RoleVo> role) : roleVo(std::move(role)), bodyLayer(add())
{
    setTouchable(false);
}

void BaseHero::onCreated()
{
    // The label comes first, because showing the first animation moves it.
    initNameLabel();
    initAvater();
}

void BaseHero::initNameLabel()
{
    const Rgb color = roleVo->grade < YELLOW_FROM_GRADE
                          ? GameDefaultTheme::SKILL_QUAILTY_COLOR2(roleVo->quality())
                          : GameDefaultTheme::YELLOW_NORMAL;
    labelName = &createTf(*this, LABEL_BOX, roleVo->name(),
                          {.size = LABEL_SIZE, .color = color, .vAlign = VAlign::Top, .isHtml = false});
    labelName->setFilter(GameDefaultTheme::BLACK_FILTERS3);
    labelName->setWordWrap(false);
}

void BaseHero::updateLabelY()
{
    labelName->setY(-bodyHeight() - 30);
}

double BaseHero::bodyHeight() const
{
    const Texture standing = roleTextureAtlas ? roleTextureAtlas->getTexture("SR000") : Texture();
    return standing ? standing.trimmed().height : DEFAULT_BODY_HEIGHT;
}

// Left has no frames of its own: attacking to the left uses "AR", which `updateAvatar` mirrors.
std::string BaseHero::animationKey(std::string_view wantedAction) const
{
    return fmt::format("{}{}", wantedAction, zeroDirection == "L" ? "R" : zeroDirection);
}

bool BaseHero::hasFrames(std::string_view wantedAction) const
{
    return roleTextureAtlas && !roleTextureAtlas->getTextures(animationKey(wantedAction)).empty();
}

FrameClip* BaseHero::findAnimation()
{
    FrameClip*& clip = avatarList_[animationKey(action)];
    if (!clip && hasFrames(action)) {
        std::vector<Texture> frames = roleTextureAtlas->getTextures(animationKey(action));
        // Rounded up to whole frames: 10 frames run at 15 a second, 7 at 11 rather than 10.5.
        const double fps = std::ceil(static_cast<double>(frames.size()) * ACTIONS_PER_SECOND);
        clip = &bodyLayer.add<FrameClip>(std::move(frames), fps);
        // In whole points, so that the body's texels fall on whole points of the field.
        clip->centerPivotOnWholePoints();
        // Attack and cast play once; the other actions repeat.
        clip->setLoop(action != "A" && action != "M");
    }
    return clip;
}

void BaseHero::updateAvatar()
{
    const std::string wanted = zeroDirection + "_" + action;
    // The wanted state is remembered even if it turns out to have no frames. The previous clip
    // then stays on view.
    if (std::exchange(trueActionDirection_, wanted) == wanted)
        return;
    FrameClip* const next = findAnimation();
    if (!next)
        return;

    FrameClip* const previous = std::exchange(currentAvater, next);
    if (previous) {
        previous->stop();
        previous->setVisible(false);
    }
    next->setScale(zeroDirection == "L" ? -1 : 1, 1);
    next->setVisible(true);
    // A clip chosen while the figure is hidden is paused at once, and this makes it start when the
    // figure is shown.
    resumesWhenShown_ = true;
    if (visible())
        next->play();
    else
        next->pause();
    if (!previous)
        updateLabelY();
}

void BaseHero::setVisible(bool shown)
{
    if (shown == visible())
        return;
    Node::setVisible(shown);
    if (!currentAvater)
        return;
    if (!shown) {
        // Remembers whether the clip was running, so that one which had already stopped is not
        // started again on showing.
        resumesWhenShown_ = currentAvater->isPlaying();
        currentAvater->pause();
    } else if (resumesWhenShown_) {
        currentAvater->play();
    }
}

PrevHero::PrevHero(std::shared_ptr<RoleVo> role, std::string_view direction) : BaseHero(std::move(role))
{
    zeroDirection = direction;
}

void PrevHero::loaderAvatar()
{
    // Tries the record's own avatar, then the fallback. If neither has an atlas, no clip is made
    // and `currentAvater` stays null.
    for (const std::string& name : {std::to_string(roleVo->getAvatarId()), std::string(FALLBACK_AVATAR)}) {
        resources().hold(*this, name);
        roleTextureAtlas = resources().getTextureAtlas(name);
        if (roleTextureAtlas)
            break;
    }
    updateAvatar();
}

void PrevHero::setState(std::string_view newAction, std::string_view direction)
{
    action = newAction;
    if (!direction.empty())
        zeroDirection = direction;
    updateAvatar();
}

} // namespace tessarune
