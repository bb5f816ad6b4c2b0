/*
 * Turns heroes, monsters and beasts into the fighters that a battle starts from. A hero's fighter
 * takes its attributes from the player's state, then its skill card and talents; a monster's is
 * reckoned from its level and its model's rates. Features may change a player's team once it is
 * complete. A beast is made from a finished team, because its attack is the average of that team's
 * fighters.
 */
#include "server/battle/Team.h"

#include "platform/formats/Convert.h"
#include "server/world/Realm.h"
#include "server/world/Refusal.h"

#include <fmt/format.h>

#include <algorithm>

namespace tessarune::server {

namespace {

using enum Attribute;

// A three-star hero at level 1; each level adds a tenth.
constexpr double NORM_HP = 450;
constexpr double NORM_ATTACK = 100;
constexpr double NORM_SPEED = 50;

/// A talent stands only in the row of the grade that unlocks it.
void addTalents(Fighter& fighter, const Tables& tables, const Hero& hero)
{
    // Rows of the hero's grade and below all count. A later row replaces the entry talent, the
    // skill and the extra damage, whereas starting rage, remaining rage and revival add up: 10 and
    // 15 make 25. The order of the table therefore matters for the first group.
    for (const Row* row : tables.where("heroupgrade", "heroId", hero.modelId)) {
        if (row->integer("grade") > hero.grade)
            continue;
        if (row->text("debut") != "0")
            fighter.debut = row->text("debut");
        if (row->integer("tianfu") > 0)
            fighter.skillId = row->integer("tianfu");
        if (const std::vector<int> extra = splitInts(row->text("attackAdd"), ":"); extra.size() == 2) {
            fighter.leastExtraDamage = extra[0];
            fighter.mostExtraDamage = extra[1];
        }
        fighter.attributes.add(StartingRage, row->integer("nuqi"));
        fighter.rageAfterSkill += row->integer("remainNuqi");
        fighter.revivePercent += row->integer("relive");
    }
}

int wornSkillCard(const Tables& tables, const Player& player, const Hero& hero)
{
    for (const Card& card : player.cards) {
        // The first fitting card wins, and the 0 returned without one tells the simulator to use
        // normal attacks.
        if (card.wearer == hero.uid && tables.row("skills", card.modelId).integer("actionType") == 1)
            return card.modelId;
    }
    return 0;
}

Fighter fighterLike(const Row& model)
{
    Fighter fighter;
    fighter.name = model.text("name");
    fighter.avatarId = model.integer("avatarId");
    fighter.job = model.integer("job");
    fighter.quality = model.integer("quality");
    fighter.skillId = model.integer("tianfuSkillId");
    return fighter;
}

Fighter heroFighter(const Tables& tables, const Player& player, const Hero& hero)
{
    Fighter fighter = fighterLike(modelOf(tables, player, hero));
    fighter.uid = hero.uid;
    if (player.isMain(hero))
        fighter.name = player.name.plain();
    fighter.level = hero.level;
    fighter.grade = hero.grade;
    fighter.place = hero.place;
    fighter.attributes = attributesOf(tables, player, hero);
    fighter.cardSkillId = wornSkillCard(tables, player, hero);
    // Talents come last: they may replace the model's skill, and they add to the attributes, which
    // the assignment above would otherwise overwrite.
    addTalents(fighter, tables, hero);
    return fighter;
}

const Row& modelOfAvatar(const Tables& tables, int avatarId)
{
    // An avatar found in several tables is taken from the first of them, so monsters come before
    // heroes and leaders.
    for (const char* table : {"monsters", "heros", "role"}) {
        if (const auto& rows = tables.where(table, "avatarId", avatarId); !rows.empty())
            return *rows.front();
    }
    throw errors::INTERNAL;
}

Fighter monsterFighter(const Tables& tables, const Monster& monster, std::size_t number)
{
    const Row& model = modelOfAvatar(tables, monster.avatarId);
    Fighter fighter = fighterLike(model);
    fighter.uid = fmt::format("monster{}", number);
    if (!monster.name.empty())
        fighter.name = monster.name;
    fighter.level = monster.level;
    fighter.place = monster.place;
    fighter.isBoss = monster.isBoss;

    const auto grown = [&](const char* rate) {
        // Level 1 gives a factor of 1 and level 11 a factor of 2, times the model's rate in per
        // cent. With a rate of 120, level 11 gives 2.4, or 1080 hit points at strength 1.
        return (monster.level + 9) / 10.0 * model.number(rate) / 100;
    };
    fighter.attributes.add(Hp, NORM_HP * grown("hpRate") * monster.strength);
    fighter.attributes.add(Attack, NORM_ATTACK * grown("attackRate") * monster.strength);
    // Strength is left out here, so a stronger monster hits harder and lasts longer but doesn't
    // act earlier.
    fighter.attributes.add(Speed, NORM_SPEED * grown("speedRate"));
    for (const Attribute defence : {PhysicalDefense, MagicDefense})
        fighter.attributes.add(defence, monster.level - 1);
    return fighter;
}

} // namespace

Team teamOf(Realm& realm, const Player& player)
{
    Team team;
    for (const Hero* hero : player.lineUp())
        team.fighters.push_back(heroFighter(realm.tables(), player, *hero));
    // Runs after every hero is in place, so that handlers find complete fighters.
    realm.rules().teamFormed.run(realm, player, team);
    return team;
}

Team teamOf(const Tables& tables, const std::vector<Monster>& monsters)
{
    Team team;
    // The size before the insertion supplies the number, so the uids run from `monster1` in the
    // order of the list.
    for (const Monster& monster : monsters)
        team.fighters.push_back(monsterFighter(tables, monster, team.fighters.size() + 1));
    return team;
}

Fighter beastFighter(const Tables& tables, const Team& team, std::string name, int avatarId, int quality)
{
    // The first fighter's uid and the average below both need a team that isn't empty.
    require(!team.fighters.empty(), errors::INTERNAL);
    Fighter beast;
    beast.uid = team.fighters.front().uid + "beast";
    beast.name = std::move(name);
    beast.avatarId = avatarId;
    beast.quality = quality;
    const auto& skills = tables.where("hougongskills", "beastAvatarId", avatarId);
    // A beast whose avatar has no row of its own falls back on the first skill of the table.
    beast.skillId = (skills.empty() ? tables["hougongskills"].rows().front() : *skills.front()).id();
    beast.attributes.add(Hp, 1);
    for (const Fighter& fighter : team.fighters) {
        // Each fighter counts with the better of its two attacks: 100 and 300 beside 200 and 50
        // give (300 + 200) / 2 = 250. Later changes to the team don't reach the beast.
        const double attack = std::max(fighter.attributes[PhysicalAttack], fighter.attributes[MagicAttack]);
        beast.attributes.add(Attack, attack / static_cast<double>(team.fighters.size()));
    }
    return beast;
}

} // namespace tessarune::server
