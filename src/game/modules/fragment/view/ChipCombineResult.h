#pragma once

#include "game/modules/skill/view/DrawCardEndPanel.h"

#include <vector>

namespace tessarune {

/// Presents the card that fragments have been combined into.
class ChipCombineResult : public DrawCardEndPanel {
public:
    /// A row of "skills"; set it before `show`.
    int skillId = 0;

protected:
    std::vector<int> getIdArr() const override { return {skillId}; }
};

} // namespace tessarune
