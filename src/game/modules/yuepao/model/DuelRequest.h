#pragma once

#include "protocol/PlayerText.h"

#include <optional>

namespace tessarune {

struct DuelOpponent {
    PlayerText name;
    int avatar = 0;
    int lv = 0;
};

/// A duel to show, whose outcome is already decided.
struct DuelRequest {
    static constexpr int WON = 1;
    static constexpr int ESCORT_ROB = 0;
    static constexpr int BOX_FIGHT = 1;

    int result = 0;
    int type = ESCORT_ROB;
    /// Without one, the opponent is the escort model's rob target.
    std::optional<DuelOpponent> other = {};
};

} // namespace tessarune
