#pragma once

#include "game/modules/fragment/view/ChipTiao.h"

namespace tessarune {

class RoleVo;
struct FragmentVo;

/// A stack of hero fragments, to combine into the hero.
class ChipTiaoHero : public ChipTiao {
public:
    /// `hero` is the preview of what it combines into.
    void reset(const FragmentVo& chip, const RoleVo& hero);
};

} // namespace tessarune
