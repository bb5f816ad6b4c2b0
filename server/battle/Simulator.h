#pragma once

#include "server/battle/Skill.h"

namespace tessarune::server {

/// Plays two teams against each other and writes down every step. Features use `Battle`; docs/battle.md
/// has the rules.
class Simulator {
public:
    Simulator(const Tables& tables, Random& random, const Team& attackers, const Team& defenders);

    /// Returns the report without its result.
    Json run(int maxRounds);
    /// The attackers, then the defenders, each in the order of their team.
    const std::vector<Unit>& units() const { return units_; }

private:
    /// What one attack has done so far.
    struct Blow {
        Json hits = Json::array();
        Json buffs = Json::object();
        double leech = 0;
        double rebound = 0;
    };

    void enlist(const Team& team, bool isAttacker);
    void applyDebut(const Unit& owner);
    Json introductions() const;

    std::vector<Unit*> living(bool attackers);
    bool isOver();
    void playRound();
    void takeTurn(Unit& unit);
    Json beginTurn(Unit& unit);
    Skill pickSkill(Unit& unit);
    void attack(Unit& actor, Json step);
    void strike(Unit& actor, const Skill& skill, Unit& target, Blow& blow);
    void heal(const Unit& actor, const Skill& skill, Unit& target, Blow& blow);
    double forceOf(const Unit& actor, const Skill& skill);
    void addBuff(const Unit& actor, const Skill& skill, Unit& target, Blow& blow);
    void cheerAllies(const Unit& actor, const Skill& skill, Blow& blow);
    bool roll(double thousandths);
    void record(Json step, int type);

    const Tables& tables_;
    Random& random_;
    std::vector<Unit> units_;
    int round_ = 0;
    Json steps_;
    std::size_t bytesWritten_ = 0;
};

} // namespace tessarune::server
