// A combatant's figure and actions; what befalls it is in FightHeroHits.cpp and FightHeroEffects.cpp.

#include "game/modules/fight/view/FightHero.h"

#include "game/global/Kit.h"
#include "game/modules/fight/view/EffectClip.h"
#include "game/modules/fight/view/HeadTiao.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

namespace {

constexpr double BOSS_SCALE = 1.3;
constexpr Point SHADOW_CORNER{-30, -20};
constexpr double BARS_ABOVE_HEAD = 18;
constexpr int RELEASE_FRAME = 4;
/// This avatar's figure is drawn too high on its canvas.
constexpr int FLOATING_AVATAR = 3810;
constexpr double FLOATING_AVATAR_DROP = 16;
constexpr double MAID_RING_DROP = 16;

} // namespace

FightHero::FightHero(std::shared_ptr<FightRoleVo> role, std::string_view direction, bool isShowName)
    : PrevHero(std::move(role), direction), showName_(isShowName), isBoss_(getFightRoleVo().isBoss)
{
}

void FightHero::onCreated()
{
    resources().hold(*this, {"ui_fight", "number_normal", "zi_number"});
    // The bars have to exist before any label is placed, because updateLabelY uses headTiao
    // without a check.
    initHpbar();
    PrevHero::onCreated();
    shadow_ = &place<Image>(SHADOW_CORNER, FightConst::yingziList().front());
    // The shadow is added after the figure, so it has to be moved beneath it.
    shadow_->sendToBack();
    headTiao->bringToFront();
}

void FightHero::onDispose()
{
    acting_.reset();
    hideRageEffect();
}

void FightHero::initHpbar()
{
    headTiao = &add<HeadTiao>();
    headTiao->centerX(0);
}

void FightHero::initNameLabel()
{
    PrevHero::initNameLabel();
    labelName->setHtmlText(CommonUtil::getRoleNameString(*roleVo, true));
    labelName->setVisible(showName_);
}

void FightHero::updateAvatar()
{
    PrevHero::updateAvatar();
    // Without a body the bars and the name stand where one of the default height would put them.
    if (labelName->y() == 0)
        updateLabelY();
    // Only the body layer grows, so a boss keeps bars and name of the usual size; updateLabelY
    // applies the same factor to the height to keep them clear of the head.
    bodyLayer.setScale(isBoss_ ? BOSS_SCALE : 1);
    bodyLayer.setY(roleVo->getAvatarId() == FLOATING_AVATAR ? FLOATING_AVATAR_DROP : 0);
}

void FightHero::updateLabelY()
{
    const int fixedHeight = FightConst::getAvatarHeight(roleVo->getAvatarId());
    // A height from FightConst wins over the measured one when it is above 0. A boss with a fixed
    // height of 100 counts as 130, which puts the bars at -148 and the name directly under them.
    const double height = (fixedHeight > 0 ? fixedHeight : bodyHeight()) * (isBoss_ ? BOSS_SCALE : 1);
    headTiao->setY(-std::trunc(height) - BARS_ABOVE_HEAD);
    labelName->setY(headTiao->y() + headTiao->height());
}

void FightHero::updateHpBar()
{
    headTiao->barHp->update(roleVo->hp, roleVo->maxHp);
}

void FightHero::setQi(int qi, int qiMax)
{
    headTiao->barQI->update(qi, qiMax);
    // Falling below the maximum also cancels a glow that is still waiting. At the maximum, a call
    // that is already pending is left alone, so repeated full updates within the 0.4 s do not put
    // the glow off further.
    if (qi < qiMax) {
        rageCall_.cancel();
        hideRageEffect();
    } else if (!rageCall_.active()) {
        rageCall_ = delayCall(*this, 0.4s, [this] { showRageEffect(); });
    }
}

void FightHero::showRageEffect()
{
    // The delayed call may arrive after the death fade has begun, and the glow must not come back
    // then.
    if (isFading_ || (nvpiMc_ && nvpiMc_->parent()))
        return;
    // The clip is built once and reused. If that fails the pointer stays null, and the next full
    // bar tries again.
    if (!nvpiMc_) {
        resources().makeTexture("nuqi_effect");
        nvpiMc_ = makeEffectClip("nuqi_effect", 12, {0, -10});
        if (!nvpiMc_)
            return;
    }
    addChild(nvpiMc_).play();
}

void FightHero::hideRageEffect()
{
    if (!nvpiMc_ || !nvpiMc_->parent())
        return;
    nvpiMc_->stop();
    nvpiMc_->removeFromParent();
}

void FightHero::moveToTileInFight(FightConst::Tile tile, Seconds time)
{
    // A call during a walk is dropped and raises no COMPLETE of its own.
    if (isRuning_)
        return;
    constexpr int SIDE = FightConst::Tile::SIDE;
    // When it already stands on the tile, COMPLETE is raised before this call returns, so the
    // caller has to listen first.
    if (tile == FightConst::Tile{static_cast<int>(x() / SIDE), static_cast<int>(y() / SIDE)})
        emit(events::COMPLETE);
    else
        moveToPixel(tile.pixel(), time);
}

void FightHero::moveToPixel(Point target, Seconds time)
{
    isRuning_ = true;
    // The facing is captured here, before setState below receives the walking direction, and is
    // put back before finishAction makes the figure stand.
    tween(*this, time).moveTo(target).onComplete([this, finalDirection = zeroDirection] {
        isRuning_ = false;
        zeroDirection = finalDirection;
        finishAction();
    });
    setState("R", target.x == x() ? "" : target.x > x() ? "R" : "L");
}

void FightHero::stand()
{
    if (isRuning_)
        return;
    acting_.reset();
    setState("S");
}

void FightHero::attack(bool isMagic, bool isCallCplt)
{
    // Drops the listeners of an earlier attack, so that its end or release cannot be taken for
    // that of this one.
    acting_.reset();
    setState(isMagic && hasFrames("M") ? "M" : "A");
    if (currentAvater) {
        // Rewinds, so that a second attack in the same state starts from its first frame.
        currentAvater->setCurrentFrame(0);
        currentAvater->play();
    }
    if (!isCallCplt)
        return;
    if (currentAvater)
        currentAvater->on(events::COMPLETE, acting_, [this] { finishAction(); });
    else
        finishAction();
}

void FightHero::doMagicAction()
{
    attack(true);
    // With no animation there is no frame to wait for, so the spell leaves at once and a skill
    // never hangs on a missing figure.
    if (!currentAvater)
        return emit(MAGIC_SHOW_HIT);
    // A short animation releases on its last frame: with 3 frames the cue is min(4, 2) = 2. The
    // cue lives in acting_, which attack has just emptied, so it must be set after that call; a
    // new attack or stand before the frame cancels it.
    currentAvater->cue(std::min(RELEASE_FRAME, currentAvater->frameCount() - 1), acting_,
                       [this] { emit(MAGIC_SHOW_HIT); });
}

void FightHero::finishAction()
{
    acting_.reset();
    // The figure stands before COMPLETE goes out, so a listener can start the next action without
    // its being overwritten here.
    setState("S");
    emit(events::COMPLETE);
}

NvpuHero::NvpuHero(std::shared_ptr<FightRoleVo> role, std::string_view direction)
    : FightHero(std::move(role), direction, true)
{
}

void NvpuHero::showFootEffect(std::string_view atlas)
{
    addFootClip(atlas, MAID_RING_DROP);
}

void NvpuHero::initHpbar()
{
    FightHero::initHpbar();
    // The bars are hidden and not left out, because the base class uses headTiao without checking
    // for null.
    headTiao->setVisible(false);
}

void NvpuHero::updateLabelY()
{
    labelName->setY(-bodyHeight());
}

} // namespace tessarune
