#pragma once

#include <string>

namespace tessarune {

/// One kind of fragment (chip), of which enough combine into a card or a hero.
struct FragmentVo {
    static constexpr int TYPE_SKILL = 1;
    static constexpr int TYPE_HERO = 2;

    /// The stack's uid; for a record made from the table, `model` as text.
    std::string id;
    /// The row of "skillschiplist".
    int model = 0;
    /// How many are owned, and how many it takes.
    int value = 0;
    int max = 5;
    int type = 0;
    /// Both name the card or hero that it combines into.
    int targetId = 0;
    int skillModelId = 0;
    /// The target's; a hero counts as card type 6.
    int quality = 0;
    int cardType = 0;
};

} // namespace tessarune
