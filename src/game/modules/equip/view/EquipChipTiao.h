#pragma once

#include "game/modules/fragment/view/ChipTiao.h"

namespace tessarune {

struct FragmentVo;

/// A stack of equipment fragments, to combine into the piece.
class EquipChipTiao : public ChipTiao {
public:
    EquipChipTiao() : ChipTiao(true) {}

    void reset(const FragmentVo& chip);
};

} // namespace tessarune
