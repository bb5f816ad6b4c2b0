#pragma once

#include "platform/formats/Json.h"
#include "server/battle/Team.h"

namespace tessarune {
class Random;
}

namespace tessarune::server {

class Turn;

/// What a battle brings: all that a result screen can show.
struct Spoils {
    /// For each hero of the line-up.
    int exp = 0;
    int gold = 0;
    int silver = 0;
    int reputation = 0;
    int lingQi = 0;
    /// One soul of this kind, 1 to 4.
    int soulKind = 0;
    /// One card: a row of "skills".
    int cardId = 0;
    /// Fragments: a row of "skillschiplist".
    int chipId = 0;
    int chipCount = 0;
};

/// Gives the player the spoils.
void grant(Turn& turn, const Spoils& spoils);
/// One result of `protocol::SweepResults`: a victory that was not played out.
std::string sweepResult(const Player& player, const Spoils& spoils);

/// A battle, fought to its end when it is made.
///
///     const Battle battle(turn, teamOf(turn.tables, {{.avatarId = 4002, .level = 12}}));
///     const Spoils spoils = battle.won() ? Spoils{.exp = 60, .silver = 500} : Spoils{};
///     turn.send(protocol::BattleReport{battle.report(spoils)});
///     grant(turn, spoils);
///
/// Against another player the defenders are `teamOf(turn.realm, turn.realm.player(uid))`.
class Battle {
public:
    /// The attackers lose when the defenders outlast this many rounds.
    static constexpr int MAX_ROUNDS = 10;

    /// The player's line-up attacks.
    Battle(Turn& turn, const Team& defenders, int maxRounds = MAX_ROUNDS);
    Battle(const Tables& tables, Random& random, const Team& attackers, const Team& defenders,
           int maxRounds = MAX_ROUNDS);

    bool won() const { return won_; }
    /// 3 for a victory without a loss, 2 when at most half have fallen, else 1; 0 for a defeat.
    int stars() const { return stars_; }
    /// The hit points that the defenders have lost in all.
    std::int64_t damageDealt() const { return damageDealt_; }
    /// What is left of the defender with that index in its team.
    int defenderHp(std::size_t index) const { return defenderHp_.at(index); }

    /// The JSON text for the client, which always fits one packet. It only shows the spoils; see `grant`.
    std::string report(const Spoils& spoils = {}) const;

private:
    Json replay_;
    std::vector<std::string> attackerUids_;
    std::vector<int> defenderHp_;
    std::int64_t damageDealt_ = 0;
    int stars_ = 0;
    bool won_ = false;
};

} // namespace tessarune::server
