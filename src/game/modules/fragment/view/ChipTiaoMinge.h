#pragma once

#include "game/modules/fragment/view/ChipTiao.h"

namespace tessarune {

struct FragmentVo;

/// A stack of fate-card fragments, to combine or, while it is incomplete, to rob others for.
class ChipTiaoMinge : public ChipTiao {
public:
    enum class Mode { Rob, Combine };

    void reset(const FragmentVo& chip, Mode mode = Mode::Rob);
};

} // namespace tessarune
