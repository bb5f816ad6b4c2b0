#pragma once

#include <string>

namespace tessarune {

/// One card of the lottery's board, or one single reward.
struct ShengBingItemVo {
    /// The kinds of prize. The first, the fate card and the fragment name a model; the others an amount.
    enum Kind { EQUIPMENT = 2, SILVER, REPUTATION, GOLD, FATE_CARD, LING_QI, FRAGMENT };

    /// `ShengBingModel::BAOKU_CARD_CLOSE` or `BAOKU_CARD_GOT`.
    int state = 0;
    int num = 0;
    /// A row of "skills", or for a fragment of "skillschiplist".
    int targetModelId = 0;
    int type = 0;
    /// The place on the board, 1 to 6 from the left.
    int pos = 0;
    std::string key = {};
};

} // namespace tessarune
