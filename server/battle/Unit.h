#pragma once

#include "platform/formats/Json.h"
#include "server/battle/Team.h"

namespace tessarune::server {

/// A row of "buffer" at work on a unit. Its "parseStr" is `turns|attribute code:amount`.
struct Buff {
    /// The column "buffType".
    enum class Kind { Raise = 1, Burn, Regenerate, Lower };

    /// What burns or heals does so by a share of `casterAttack`.
    Buff(const Row& row, int casterAttack);

    bool isHelpful() const { return kind == Kind::Raise || kind == Kind::Regenerate; }
    /// In thousandths; negative when it lowers the attribute.
    int changeOf(Attribute attribute) const;

    int id;
    Kind kind;
    int turnsLeft;
    int code;
    int amount;
    int hpPerTurn = 0;
};

/// A fighter in the course of a battle.
struct Unit {
    static constexpr int FULL_RAGE = 100;

    bool alive() const { return hp > 0; }
    bool isInFront() const { return (fighter.place - 1) % 3 == 0; }
    int row() const { return (fighter.place - 1) / 3; }
    int maxHp() const { return std::max(1, fighter.attributes[Attribute::Hp]); }
    /// With its buffs.
    double operator[](Attribute attribute) const;

    void changeHp(double change);
    void gainRage(int amount) { rage = std::min(FULL_RAGE, rage + amount); }

    /// How the report introduces it.
    Json entry() const;

    Fighter fighter;
    bool isAttacker = false;
    bool isBeast = false;
    int startingHp = 0;
    int hp = 0;
    int rage = 0;
    /// It loses its next turn.
    bool stunned = false;
    std::vector<Buff> buffs = {};
};

} // namespace tessarune::server
