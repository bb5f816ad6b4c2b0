/*
 * Turns table rows into what a player gains and whom they fight. The grant functions pay a row's
 * fixed amounts straight to the player. For battles, one function builds the enemy team from a
 * group's row, and another rolls the spoils of a victory from the same row without paying them, so
 * that the caller can report them first.
 */
#include "server/features/Rewards.h"

#include "platform/formats/Convert.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

/// A boss is this much stronger than its followers.
constexpr double BOSS_STRENGTH = 1.4;

/// Of a list such as "7:10|9:5", the first value whose chance in per cent comes up, or 0.
int roll(Random& random, const std::string& drops)
{
    // The drops are tried in order and the first hit ends the search, so a later one gets only
    // what the earlier ones leave. In "7:10|9:5", 7 comes up in 10% of rolls, 9 in 5% of the other
    // 90%, which is 4.5%, and 0 in the remaining 85.5%.
    for (const std::string& drop : splitList(drops, "|")) {
        if (random.chance(toNumber(part(drop, ":", 1)) / 100))
            return toInt(part(drop, ":", 0));
    }
    return 0;
}

} // namespace

void grantReward(Turn& turn, int rewardId)
{
    const Row& reward = turn.tables.row("reward", rewardId);
    turn.gain(Currency::Silver, reward.integer("silver"));
    turn.gain(Currency::Gold, reward.integer("gold"));
    turn.gain(Currency::LingQi, reward.integer("lingqi"));
    turn.gain(Currency::Reputation, reward.integer("xiouwei"));
    turn.gain(Currency::Stamina, reward.integer("tili"));
    turn.gainExp(reward.integer("exp"));
}

void grantTaskReward(Turn& turn, const Row& task)
{
    turn.gain(Currency::Silver, task.integer("rewardSilver"));
    turn.gain(Currency::Gold, task.integer("rewardGold"));
    turn.gain(Currency::LingQi, task.integer("rewardLingQi"));
    turn.gain(Currency::Reputation, task.integer("rewardMeiLi"));
    turn.gain(Currency::Stamina, task.integer("rewardTiLi"));
    turn.gainExp(task.integer("rewardExp"));
}

Team monstersOf(const Tables& tables, const Row& group)
{
    std::vector<Monster> monsters;
    for (const std::string& entry : splitList(group.text("monsters"), "|")) {
        // The list is still empty only at the first entry, so no other monster of the group can be
        // the boss.
        const bool isBoss = monsters.empty() && group.integer("boss") == 1;
        monsters.push_back({.avatarId = toInt(part(entry, ":", 0)),
                            .level = group.integer("level"),
                            .place = toInt(part(entry, ":", 1)),
                            .strength = group.number("strength") / 100 * (isBoss ? BOSS_STRENGTH : 1),
                            .isBoss = isBoss});
    }
    return teamOf(tables, monsters);
}

// Experience, silver, reputation and LingQi are fixed by the row. Gold, soul, card and chip are
// each rolled on their own, so one victory can bring several of them or none.
Spoils rollSpoils(Random& random, const Row& group)
{
    Spoils spoils{.exp = group.integer("rewardExp"),
                  .gold = roll(random, group.text("rewardGold")),
                  .silver = group.integer("rewardSilver"),
                  .reputation = group.integer("rewardMeiLi"),
                  .lingQi = group.integer("rewardLingQi"),
                  .soulKind = roll(random, group.text("dropHun")),
                  .cardId = roll(random, group.text("rewardSkills")),
                  .chipId = roll(random, group.text("rewardSkillClipsList"))};
    // The drop list names only the chip, so a hit counts as one; 0 from roll() means that none
    // dropped.
    spoils.chipCount = spoils.chipId != 0 ? 1 : 0;
    return spoils;
}

} // namespace tessarune::server
