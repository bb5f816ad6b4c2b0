#pragma once

#include <string>
#include <vector>

namespace tessarune {

/// How a battle ended and what it brought. As it stands it is a defeat without gains.
struct FightResult {
    struct Exp {
        std::string name;
        int quality = 0;
        /// The hero's uid.
        std::string key;
        int exp = 0;
    };

    /// The experience that the win screen shows: that of the last hero in order of falling quality.
    int shownExp() const
    {
        const Exp* last = nullptr;
        for (const Exp& entry : exps) {
            if (!last || entry.quality <= last->quality)
                last = &entry;
        }
        return last ? last->exp : 0;
    }

    bool won = false;
    int star = 0;
    std::vector<Exp> exps;
    int gold = 0;
    int silver = 0;
    int reputation = 0;
    int lingQi = 0;
    /// The kind of one soul.
    int hun = 0;
    /// A row of "skills".
    int cardId = 0;
    /// A row of "skillschiplist", and how many of it.
    int chipId = 0;
    int chipNum = 0;
};

} // namespace tessarune
