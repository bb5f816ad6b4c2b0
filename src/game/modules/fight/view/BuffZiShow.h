#pragma once

#include "game/modules/fight/model/FightConst.h"

namespace tessarune {

class Node;

namespace BuffZiShow {

/// Floats a column of word pictures briefly at `bar`, a rectangle of the tips layer: upwards for a gain,
/// downwards for a loss. The column disposes itself.
Node& showZiEffect(bool isUp, const Rect& bar, const FightConst::Words& words);

} // namespace BuffZiShow
} // namespace tessarune
