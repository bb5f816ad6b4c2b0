#pragma once

#include "server/battle/Unit.h"

namespace tessarune {
class Random;
}

namespace tessarune::server {

/// What a normal attack or a skill does, from its row's "parseValue"; see docs/tables.md.
struct Skill {
    static constexpr int NORMAL_ATTACK = 1000;

    enum class Reach { One = 1, RandomTwo, RandomThree, FrontLine, BackLine, Row, All };

    static Skill normalAttack(const Tables& tables, const Fighter& fighter);
    /// From "tianfu", "skills" or "hougongskills".
    static Skill byId(const Tables& tables, int id);

    /// Those of `candidates`, of which there is at least one, that `user` reaches.
    std::vector<Unit*> choose(const Unit& user, std::vector<Unit*> candidates, Random& random) const;
    /// The user's rating for this blow.
    double rating(const Unit& user, Attribute attribute) const;

    int id = 0;
    bool isMagic = false;
    /// It restores hit points to the user's side instead.
    bool heals = false;
    Reach reach = Reach::One;
    /// In per cent of the user's attack.
    int least = 0;
    int most = 0;
    Attribute bonusAttribute{};
    int bonus = 0;
    /// The row of "buffer" that its effect leaves behind; may be null.
    const Row* buff = nullptr;
};

} // namespace tessarune::server
