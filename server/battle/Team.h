#pragma once

/// Who takes part in a battle.

#include "server/world/Attributes.h"

#include <optional>

namespace tessarune::server {

class Realm;

struct Fighter {
    bool usesMagic() const { return job == 5; }

    /// Unique within one battle.
    std::string uid;
    std::string name;
    int avatarId = 0;
    int job = 1;
    int level = 1;
    int grade = 0;
    int quality = 1;
    /// In the formation, 1 to 9.
    int place = 0;
    bool isBoss = false;
    Attributes attributes;
    /// For one who comes wounded, such as the world boss; otherwise it starts whole.
    std::optional<int> hp;

    /// Used when its rage is full: a row of "tianfu", or for a beast of "hougongskills".
    int skillId = 0;
    /// Its active skill card, used by chance in place of a normal attack: a row of "skills".
    int cardSkillId = 0;
    /// The entry talent, as in "heroupgrade".
    std::string debut;
    int rageAfterSkill = 0;
    /// Each of its blows is heavier by a per cent between these two.
    int leastExtraDamage = 0;
    int mostExtraDamage = 0;
    /// It rises once from a fatal blow, with this share of its hit points.
    int revivePercent = 0;
};

struct Team {
    std::vector<Fighter> fighters;
    /// The divine beast stands beside the team, where nothing can strike it; see `beastFighter`.
    std::optional<Fighter> beast;
};

/// `Monster{.avatarId = 4002, .level = 12, .place = 4, .strength = 0.6}`
struct Monster {
    /// A row of "monsters", or the avatar of any hero or leader.
    int avatarId = 0;
    int level = 1;
    /// 1, 4 and 7 are the front line, 2, 5 and 8 the back line.
    int place = 4;
    /// Multiplies hit points and attack. At 1 it is a match for a three-star hero without equipment.
    double strength = 1;
    bool isBoss = false;
    /// Empty for the name that its table gives.
    std::string name = {};
};

/// A player's line-up as it stands, after the features have had their say through `Rules::teamFormed`.
Team teamOf(Realm& realm, const Player& player);
/// The fighters are in the same order; change their `attributes` or `hp` freely.
Team teamOf(const Tables& tables, const std::vector<Monster>& monsters);

/// A beast for `Team::beast`, whose blows are as strong as the average of `team`. It has the skill of
/// "hougongskills" that belongs to its avatar, and uses it every other round.
Fighter beastFighter(const Tables& tables, const Team& team, std::string name, int avatarId, int quality);

} // namespace tessarune::server
