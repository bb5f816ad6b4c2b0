/*
 * Routes each kind of tip to its own place: simple boxes to the native stage, effects to the tips
 * layer, explanations to the pop-up layer. During a fight, gain lines, effect tips and level-ups
 * are noted in the shared `fight_end_tip` instead of shown. `showBuffer` replays that record
 * through the same public methods, so it must run when `isFighting()` is already false, or the
 * effects are held back again. Outside a fight, a playing effect clip makes a level-up wait for
 * its completion.
 */
#include "game/global/tips/ToolTip.h"

#include "game/global/common/Config.h"
#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/tips/GainLines.h"
#include "game/global/tips/LevelUpEffect.h"
#include "game/global/tips/NativeTipBox.h"
#include "game/global/tips/SimpleTip.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "game/modules/fight/command/FightConfig.h"
#include "platform/animation/FrameClip.h"
#include "platform/animation/Tween.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

namespace {

/// In device pixels.
constexpr double SIMPLE_TIP_RISE = 10;
constexpr double EFFECT_TIP_TOP = 165;
constexpr double EFFECT_TIP_FPS = 12;

FightEndTips& heldBack()
{
    // Made on the first held tip; `showBuffer` takes the record away, so the next fight starts
    // with an empty one.
    auto& buffer = globals().tempMemory.fight_end_tip;
    if (!buffer)
        buffer = std::make_shared<FightEndTips>();
    return *buffer;
}

/// Where a simple tip of `size` goes on the native stage.
Point simpleTipCorner(Size size, const std::optional<Point>& posPoint)
{
    const Stage& stage = globals().getNativeStage();
    if (!posPoint)
        return {std::floor((stage.stageWidth() - size.width) / 2),
                std::floor((stage.stageHeight() - size.height) / 2)};
    // Design points become device pixels: with the view port at (0, 100) and a scale of 2, the
    // point (50, 30) becomes (100, 160).
    const Point wanted = config().viewPort.origin() + *posPoint * config().gameScale();
    return {std::min(wanted.x, stage.stageWidth() - size.width), std::floor(wanted.y)};
}

} // namespace

ToolTip::ToolTip() : gainLines_(std::make_unique<GainLines>()) {}

ToolTip::~ToolTip() = default;

void ToolTip::simpleTip(std::string_view value, const SimpleTipOptions& options)
{
    if (value.empty())
        return;
    hideSimple();
    auto& box = globals().getNativeStage().add<NativeTipBox>(value, options.isDuihao);
    simpleBox_ = box;
    const Point corner = simpleTipCorner(box.size(), options.posPoint);
    box.setPosition(corner);

    const auto hide = [&box] { box.dispose(); };
    if (options.isDirect && options.dey <= 0ms)
        return;
    // Tweens and delayed calls stand still while the display does.
    if (options.isDirect || !runtime().displayRunning()) {
        // The box already stands at its final corner with its alpha untouched, so it is readable
        // without a tween; only hiding needs a timer.
        setTimeout(box, options.dey, hide);
        return;
    }
    box.setY(corner.y + SIMPLE_TIP_RISE);
    box.setAlpha(0);
    tween(box, 0.2s).yTo(corner.y).fadeTo(1);
    // The delay runs from the same moment as the fade, so the default 2000 ms includes the 0.2 s
    // of fading in.
    delayCall(box, options.dey, hide);
}

void ToolTip::hideSimple()
{
    simpleBox_.dispose();
}

void ToolTip::gainTip(std::string_view value)
{
    // Lines gained while wiping are dropped, not queued.
    if (fightConfig().isWiping)
        return;
    // The line is queued even during a fight; the flag merely tells `showBuffer` that serving is
    // due.
    gainLines_->enqueue(std::string(value));
    if (fightConfig().isFighting())
        heldBack().gain = true;
    else
        gainLines_->serve();
}

void ToolTip::showEffectTip(std::string_view effId, std::string_view atlas)
{
    // Tested before the fight, so a request made while a clip plays is dropped rather than held
    // back.
    if (effectClip_)
        return;
    if (fightConfig().isFighting()) {
        // There is room for one name: a later effect in the same fight replaces the earlier one.
        heldBack().effect = effId;
        return;
    }
    auto frames = resources().getTextures(atlas, effId);
    if (frames.empty())
        return;

    auto& clip =
        layers().getTipsLayer().place<FrameClip>({0, EFFECT_TIP_TOP}, std::move(frames), EFFECT_TIP_FPS);
    effectClip_ = clip;
    levelUpWaits_ = false;
    clip.centerX(SCREEN.center().x);
    clip.setTouchable(false);
    clip.playOnceAndDispose();
    clip.on(events::COMPLETE, *this, [this] {
        // Cleared before the level-up is shown, since `showRoleLevelUp` would otherwise still see
        // a clip and go on waiting.
        effectClip_ = nullptr;
        if (std::exchange(levelUpWaits_, false))
            showRoleLevelUp();
    });
}

void ToolTip::showRoleLevelUp()
{
    if (fightConfig().isFighting()) {
        heldBack().levelUp = true;
    } else if (effectClip_) {
        levelUpWaits_ = true;
    } else {
        // The level is read at this point, so several level-ups in one fight give a single effect
        // with the level reached by then.
        layers().getTipsLayer().add<LevelUpEffect>(globals().mainRoleLv());
        resources().playEffectSound(Constants::SOUND_LEVELUP);
    }
}

void ToolTip::showBuffer()
{
    // Emptied before the replay, so that nothing is shown twice and a tip held back meanwhile goes
    // into a fresh record.
    const auto buffer = std::exchange(globals().tempMemory.fight_end_tip, nullptr);
    if (!buffer)
        return;
    if (buffer->gain)
        gainLines_->serve();
    // The effect goes before the level-up, which then finds the clip playing and waits for it.
    if (!buffer->effect.empty())
        showEffectTip(buffer->effect);
    if (buffer->levelUp)
        showRoleLevelUp();
}

void ToolTip::clear()
{
    gainLines_->clear();
    // A clip that is already playing runs on, but no level-up follows it.
    levelUpWaits_ = false;
}

void ToolTip::popTip(std::string_view str, Point point, Node& target, double width, int fontSize)
{
    popBox_.dispose();
    auto& box = layers().getPopUiLayer().add<SimpleTip>();
    popBox_ = box;
    box.show(HtmlTool::getFont(str, fontSize), width);
    // The box must be filled first, as its width decides how far left it moves to stay on the
    // screen.
    box.setPosition(std::min(SCREEN.width - box.width(), point.x), point.y);

    // The listener is tied to the box. The target is held by a `Ref` because it may go first; then
    // the end of any touch closes the box.
    globals().getDisplayStage().on(
        events::TOUCH, box, [&box, explained = Ref<Node>(target)](const Touch& touch) {
            const bool onTarget =
                explained && explained->stage() && explained->stageBounds().contains(touch.position);
            if (touch.ended() && !onTarget)
                box.dispose();
        });
}

void ToolTip::playEffect(const Node& dis, std::string_view effectId, const EffectOptions& options)
{
    const auto clip = CommonUtil::makeFrameClip(effectId, {}, options.fps, options.isReverse);
    if (!clip)
        return;
    Layer& layer = layers().getPopUiLayer();
    // The middle is taken in the layer's coordinates, so `dis` may sit anywhere in the display
    // tree.
    clip->centerAt(dis.boundsIn(layer).center() + options.offset);
    clip->setTouchable(false);
    if (options.isRemoveAsset)
        clip->atEnd([atlas = std::string(effectId)] { resources().removeTextureAtlas(atlas); });
    layer.addChild(clip).playOnceAndDispose();
}

void simpleTip(std::string_view value, const SimpleTipOptions& options)
{
    ToolTip::ins().simpleTip(value, options);
}

} // namespace tessarune
