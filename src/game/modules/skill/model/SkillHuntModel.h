#pragma once

#include "protocol/cards.h"

namespace tessarune {

/// The state of the card hunt.
class SkillHuntModel {
public:
    /// The gold price of the summon. It comes with the role and outlives the login.
    static int& PRICE_ZHAOHUAN();

    /// The stage reached, 1 to 5.
    int currentIndex = 0;
    /// What was found and waits to be collected.
    std::vector<protocol::HuntFind> skillCardArr;
};

} // namespace tessarune
