/*
 * Fights a battle in the constructor and keeps its outcome: the replay, the attackers' uids, the
 * defenders' remaining hit points, the stars and the damage. `report` then joins the replay with a
 * result block for the client. Spoils are passed in after the outcome is known, and showing them
 * is separate from giving them, so a caller has to call `grant` as well.
 */
#include "server/battle/Battle.h"

#include "server/battle/Simulator.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

Json resultBlock(bool won, const std::vector<std::string>& heroUids, const Spoils& spoils)
{
    // Every entry is the main role's gain: the result screen shows one of them, not looked up by uid, as
    // that.
    Json experience = Json::array();
    for (const std::string& uid : heroUids)
        experience.push(Json::object({{uid, spoils.exp}}));
    return Json::object({{"re", won ? 1 : 0},
                         {"e", std::move(experience)},
                         {"g", spoils.gold},
                         {"s", spoils.silver},
                         {"m", spoils.reputation},
                         {"l", spoils.lingQi},
                         {"hun", spoils.soulKind},
                         {"sk", spoils.cardId},
                         {"skillClipsId", spoils.chipId},
                         {"skillClipsNum", spoils.chipCount}});
}

int starsFor(std::size_t fallen, std::size_t fighters)
{
    if (fallen == 0)
        return 3;
    // Doubling avoids the rounding of an integer division: of 5 fighters, 2 fallen give 4 <= 5 and
    // two stars, 3 fallen give 6 and one star.
    return fallen * 2 <= fighters ? 2 : 1;
}

} // namespace

void grant(Turn& turn, const Spoils& spoils)
{
    turn.gain(Currency::Gold, spoils.gold);
    turn.gain(Currency::Silver, spoils.silver);
    turn.gain(Currency::Reputation, spoils.reputation);
    turn.gain(Currency::LingQi, spoils.lingQi);
    if (spoils.soulKind > 0)
        turn.gainSouls(spoils.soulKind, 1);
    if (spoils.cardId > 0)
        turn.gainCard(spoils.cardId);
    // Fragments need both a kind and a count; either one at 0 means none.
    if (spoils.chipId > 0 && spoils.chipCount > 0)
        turn.gainChips(spoils.chipId, spoils.chipCount);
    if (spoils.exp > 0)
        turn.gainExp(spoils.exp);
}

std::string sweepResult(const Player& player, const Spoils& spoils)
{
    std::vector<std::string> uids;
    // No battle is simulated, so the uids come straight from the line-up. The result is marked as
    // won and nothing is granted here.
    for (const Hero* hero : player.lineUp())
        uids.push_back(hero->uid);
    return Json::object({{"a", resultBlock(true, uids, spoils)}}).dump();
}

Battle::Battle(Turn& turn, const Team& defenders, int maxRounds)
    : Battle(turn.tables, turn.random, teamOf(turn.realm, turn.player), defenders, maxRounds)
{
}

Battle::Battle(const Tables& tables, Random& random, const Team& attackers, const Team& defenders,
               int maxRounds)
{
    Simulator simulator(tables, random, attackers, defenders);
    replay_ = simulator.run(maxRounds);

    std::size_t fallen = 0;
    // Any defender still standing, beasts aside, turns this to false, so running out of rounds
    // counts as a defeat.
    won_ = true;
    for (const Unit& unit : simulator.units()) {
        // Beasts are left out of victory, stars and damage, and take no place in `defenderHp_`,
        // whose indexes count the other defenders in the simulator's order.
        if (unit.isBeast)
            continue;
        if (unit.isAttacker) {
            attackerUids_.push_back(unit.fighter.uid);
            fallen += unit.alive() ? 0 : 1;
        } else {
            defenderHp_.push_back(unit.hp);
            // A defender that ends above its starting hit points counts as 0, rather than
            // cancelling damage done to the others.
            damageDealt_ += std::max(0, unit.startingHp - unit.hp);
            won_ = won_ && !unit.alive();
        }
    }
    stars_ = won_ ? starsFor(fallen, attackerUids_.size()) : 0;
}

std::string Battle::report(const Spoils& spoils) const
{
    // Works on a copy, so the stored replay stays unchanged and a report can be made again with
    // other spoils.
    Json report = replay_;
    report.set("a", resultBlock(won_, attackerUids_, spoils));
    report.set("star", Json::object({{"n", stars_}}));
    return report.dump();
}

} // namespace tessarune::server
