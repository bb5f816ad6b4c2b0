#include "game/modules/fight/view/FloorEffect.h"

#include "game/modules/fight/model/FightConst.h"

namespace tessarune {

void FloorEffect::skilEffect(int effectId, Point where, int facing)
{
    setPosition(where);
    on(SKILLEFFECTMC_END, *this, [this] { dispose(); });
    const double scale = FightConst::getSkillAvatarSacle(effectId, true);
    FrameClip* clip = addSkillClip(*this, effectId, facing, scale, "全屏特效 找不到特效，id=");
    // On the floor's whole points, so that an effect of odd size lies as sharp on the field as its frames.
    if (clip)
        clip->centerPivotOnWholePoints();
    announceSkillClip(*this, clip, effectId);
}

} // namespace tessarune
