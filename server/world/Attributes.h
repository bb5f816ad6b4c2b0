#pragma once

/// What a hero is worth in a fight, and how the client is told of it.

#include "protocol/heroes.h"
#include "server/world/Player.h"
#include "server/world/Tables.h"

namespace tessarune::server {

/// The attribute ids of the tables' property texts.
enum class Attribute {
    PhysicalAttack = 1,
    MagicAttack = 2,
    PhysicalDefense = 3,
    MagicDefense = 4,
    Crit = 5,
    Dodge = 6,
    Hit = 7,
    Hp = 12,
    CritDefense = 13,
    Rebound = 14,
    Leech = 15,
    Speed = 16,
    PhysicalPierce = 21,
    MagicPierce = 22,
    Stun = 23,
    StunDefense = 24,
    /// Adds to the hit points and both attacks.
    HpAndAttack = 25,
    CritDamage = 26,
    /// Adds to both attacks.
    Attack = 27,
    StartingRage = 50,
};

class Attributes {
public:
    int operator[](Attribute attribute) const;
    void add(Attribute attribute, double amount);
    void multiply(Attribute attribute, double factor);

    /// The one number that sums them up (战力).
    int power() const;

private:
    std::array<double, static_cast<std::size_t>(Attribute::StartingRage) + 1> values_{};
};

/// The hero's row of "role" or "heros".
const Row& modelOf(const Tables& tables, const Player& player, const Hero& hero);

/// From a row of "roleattribute" or "herosattribute".
Attributes attributesOf(const Row& levelRow);
/// With grade, worn cards, element items, lasting bonuses and bonds.
Attributes attributesOf(const Tables& tables, const Player& player, const Hero& hero);
int lineUpPower(const Tables& tables, const Player& player);

protocol::HeroBlock heroBlock(const Tables& tables, const Player& player, const Hero& hero);
std::vector<protocol::ElementItem> elementItems(const Tables& tables, const Hero& hero);

} // namespace tessarune::server
