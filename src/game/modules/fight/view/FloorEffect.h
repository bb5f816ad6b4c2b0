#pragma once

#include "game/modules/fight/view/EffectClip.h"

namespace tessarune {

/// A skill effect that plays on the field itself rather than on a combatant. It raises `FRAME_SHOW_HIT`,
/// then `SKILLEFFECTMC_END`, and disposes itself.
class FloorEffect : public Node {
public:
    void skilEffect(int effectId, Point where, int facing = 1);
};

} // namespace tessarune
