#pragma once

#include "game/modules/reward/view/RewardOverlay.h"

namespace tessarune {

struct LevelAwardVo;

/// Presents the level award that has just been claimed.
class LevelAwardResponse : public RewardOverlay {
public:
    void setup(const LevelAwardVo& award);
};

} // namespace tessarune
