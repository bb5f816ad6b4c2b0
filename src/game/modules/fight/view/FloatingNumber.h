#pragma once

#include "game/global/ui/NumberShower.h"

namespace tessarune {

/// A change of hit points that springs up over a combatant, lingers and disposes itself.
class FloatingNumber : public NumberShower {
public:
    /// `origin` is where its top centre starts; `state` is the hit's.
    FloatingNumber(int change, bool isMagicHit, int state, Point origin);
};

} // namespace tessarune
