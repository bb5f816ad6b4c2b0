/*
 * Builds clips from the frames of an atlas and ties a skill effect's progress to events. The two
 * add functions come down to makeEffectClip, so an atlas without frames ends as null in each. A
 * skill effect takes two calls: addSkillClip starts the clip, and announceSkillClip then takes its
 * result, null included, and raises the events on a source.
 */
#include "game/modules/fight/view/EffectClip.h"

#include "game/global/manager/ResManager.h"
#include "game/modules/fight/model/FightConst.h"
#include "platform/runtime/Trace.h"

namespace tessarune {

namespace {

constexpr std::string_view FALLBACK_EFFECT = "8028";
constexpr double SKILL_FPS = 12;

} // namespace

FrameClip* addEffectClip(Node& parent, std::string_view atlas, double fps, Point center)
{
    const std::shared_ptr<FrameClip> clip = makeEffectClip(atlas, fps, center);
    return clip ? &parent.addChild(clip) : nullptr;
}

std::shared_ptr<FrameClip> makeEffectClip(std::string_view atlas, double fps, Point center)
{
    std::vector<Texture> frames = resources().getTextures(atlas);
    if (frames.empty())
        return nullptr;
    const auto clip = makeNode<FrameClip>(std::move(frames), fps);
    clip->setPosition(center);
    clip->centerPivot();
    clip->setTouchable(false);
    resources().hold(*clip, atlas);
    return clip;
}

FrameClip* addSkillClip(Node& parent, int effectId, int facing, double scale, std::string_view complaint)
{
    FrameClip* clip = addEffectClip(parent, std::to_string(effectId), SKILL_FPS);
    if (!clip) {
        trace("{}{}", complaint, effectId);
        clip = addEffectClip(parent, FALLBACK_EFFECT, SKILL_FPS);
    }
    if (clip) {
        // Only the horizontal scale takes the sign: facing -1 with scale 1.5 gives (-1.5, 1.5),
        // mirrored but upright.
        clip->setScale(facing * scale, scale);
        clip->playOnceAndDispose();
    }
    return clip;
}

void announceSkillClip(EventDispatcher& source, FrameClip* clip, int effectId)
{
    // Without a clip both events go out before this call returns, the hit before the end, so
    // listeners must be attached beforehand.
    if (!clip) {
        source.emit(FRAME_SHOW_HIT);
        source.emit(SKILLEFFECTMC_END);
        return;
    }
    clip->cue(FightConst::getFrameShowHit(effectId), source, [&source] { source.emit(FRAME_SHOW_HIT); });
    clip->on(events::COMPLETE, source, [&source] { source.emit(SKILLEFFECTMC_END); });
}

} // namespace tessarune
