#pragma once

#include "game/modules/treasurehunt/model/TreasurehuntResultVo.h"

#include <memory>
#include <optional>

namespace tessarune {

class Node;

/// How the special reward of an exploration is revealed: a picture or widget, and its name as markup.
struct SpecialReward {
    /// None for a hero, who has a presentation of their own, and for a reward that the tables do not know.
    static std::optional<SpecialReward> of(const TreasurehuntResultVo& outcome);

    std::shared_ptr<Node> object;
    std::string name;
};

} // namespace tessarune
