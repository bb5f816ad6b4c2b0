/*
 * Fights a battle to its end and returns it as a JSON report. The constructor copies both teams
 * into one list of units, lets entry talents change attributes, and then fixes hit points and
 * rage. Each round sorts the units by speed and gives the living their turns: buffs tick, a skill
 * is picked, its targets are struck or healed, and the step is recorded. These stages share the
 * unit list, the round number, the round's steps and a byte count that can end the battle early.
 * They pass pointers into the list, so it must not grow after construction.
 */
#include "server/battle/Simulator.h"

#include "platform/formats/Convert.h"
#include "platform/runtime/Random.h"

#include <algorithm>

namespace tessarune::server {

namespace {

using enum Attribute;

// The report's step types and hit states.
constexpr int ATTACK_STEP = 2;
constexpr int DEATH_STEP = 3;
constexpr int STAND_STEP = 4;
constexpr int PLAIN = 1;
constexpr int CRITICAL = 2;
constexpr int DODGED = 3;
constexpr int BLOCKED = 4;
constexpr int CRITICAL_BLOCKED = 5;

// With no bonuses a fighter starts at 50, reaches 100 through one attack or two wounds, and can
// use its skill on the turn after that.
constexpr int STARTING_RAGE = 50;
constexpr int RAGE_FOR_ATTACKING = 50;
constexpr int RAGE_FOR_A_WOUND = 25;

// In thousandths, before anyone's ratings.
constexpr double BASE_DODGE = 40;
constexpr double BASE_CRIT = 120;
constexpr double BASE_BLOCK = 80;
constexpr double BUFF_CHANCE = 600;
// Bounds the defence in both directions, so between 0.25 and 1.75 of a blow gets through.
constexpr double MOST_AVERTED = 750;

constexpr double CRIT_FACTOR = 1.5;
constexpr double BLOCK_FACTOR = 0.5;
/// Blows grow heavier by this much each round, which keeps battles short.
constexpr double FURY_PER_ROUND = 0.2;
/// Leaves room in one packet for the fighters, one more step and the result.
constexpr std::size_t MOST_STEP_BYTES = 52'000;

int hitState(bool critical, bool blocked)
{
    if (critical)
        return blocked ? CRITICAL_BLOCKED : CRITICAL;
    return blocked ? BLOCKED : PLAIN;
}

/// The share of a blow that gets past the target's defence.
double shareTaken(const Unit& actor, const Skill& skill, const Unit& target)
{
    // Both sides are in thousandths: defence 300 against pierce 100 averts 200, so 0.8 of the blow
    // lands. Pierce beyond the defence makes the result negative and the blow heavier.
    const double averted = skill.isMagic ? target[MagicDefense] - skill.rating(actor, MagicPierce)
                                         : target[PhysicalDefense] - skill.rating(actor, PhysicalPierce);
    return 1 - std::clamp(averted, -MOST_AVERTED, MOST_AVERTED) / 1000;
}

double attackOf(const Unit& actor, const Skill& skill)
{
    return actor[skill.isMagic ? MagicAttack : PhysicalAttack];
}

// The value passed in is the hit points left after the event, not the damage or healing done.
Json valueOf(const Unit& unit, int value)
{
    return Json::object({{"i", unit.fighter.uid}, {"h", value}});
}

} // namespace

Simulator::Simulator(const Tables& tables, Random& random, const Team& attackers, const Team& defenders)
    : tables_(tables), random_(random)
{
    enlist(attackers, true);
    enlist(defenders, false);
    // Talents come before hit points because they may change the maximum, and because a wounded
    // fighter's `hp` is clamped to that final maximum. The lower bound of 1 lets everyone enter
    // alive.
    for (const Unit& unit : units_)
        applyDebut(unit);
    for (Unit& unit : units_) {
        unit.startingHp = unit.hp = std::clamp(unit.fighter.hp.value_or(unit.maxHp()), 1, unit.maxHp());
        unit.gainRage(STARTING_RAGE + unit.fighter.attributes[StartingRage]);
    }
}

void Simulator::enlist(const Team& team, bool isAttacker)
{
    for (const Fighter& fighter : team.fighters)
        units_.push_back({.fighter = fighter, .isAttacker = isAttacker});
    if (team.beast)
        units_.push_back({.fighter = *team.beast, .isAttacker = isAttacker, .isBeast = true});
}

// `|target:attribute:value:kind|`
void Simulator::applyDebut(const Unit& owner)
{
    enum { SELF = 1, FRONT_LINE, BACK_LINE, EVERYONE };
    constexpr int PER_CENT = 2;
    const std::vector<int> talent = splitInts(part(owner.fighter.debut, "|", 1), ":");
    if (talent.size() < 4)
        return;
    const int target = talent[0];
    for (Unit& unit : units_) {
        // Talents reach the owner's side alone and pass over beasts. A beast that owns one could
        // still give it to its team.
        const bool isMeant = target == EVERYONE || target == (unit.isInFront() ? FRONT_LINE : BACK_LINE) ||
                             (target == SELF && &unit == &owner);
        if (!isMeant || unit.isBeast || unit.isAttacker != owner.isAttacker)
            continue;
        // A value of 15 of this kind multiplies the attribute by 1.15; with another kind it adds
        // 15. Talents work on the attributes as earlier owners left them, so the order of the
        // units counts.
        if (talent[3] == PER_CENT)
            unit.fighter.attributes.multiply(Attribute{talent[1]}, 1 + talent[2] / 100.0);
        else
            unit.fighter.attributes.add(Attribute{talent[1]}, talent[2]);
    }
}

Json Simulator::introductions() const
{
    Json report;
    Json attackers = Json::array();
    Json defenders = Json::array();
    for (const Unit& unit : units_) {
        if (unit.isBeast)
            report.set(unit.isAttacker ? "ahg" : "dhg", unit.entry());
        else
            (unit.isAttacker ? attackers : defenders).push(unit.entry());
    }
    report.set("init", Json::object({{"atk", std::move(attackers)}, {"def", std::move(defenders)}}));
    return report;
}

Json Simulator::run(int maxRounds)
{
    // The introductions read the current hit points and rage, so they must be taken before the
    // first round.
    Json report = introductions();
    Json rounds = Json::array();
    // A battle that reaches `maxRounds` or the byte limit stops with both sides standing. A side
    // that falls in mid-round ends the turns, but the steps so far still go into the report.
    for (round_ = 1; round_ <= maxRounds && !isOver(); ++round_) {
        steps_ = Json::array();
        playRound();
        rounds.push(std::move(steps_));
    }
    report.set("r", std::move(rounds));
    return report;
}

std::vector<Unit*> Simulator::living(bool attackers)
{
    std::vector<Unit*> found;
    for (Unit& unit : units_) {
        // Beasts are left out, so they can't be chosen as targets, and a team whose fighters are
        // all dead has lost even with its beast beside it.
        if (unit.isAttacker == attackers && unit.alive() && !unit.isBeast)
            found.push_back(&unit);
    }
    return found;
}

bool Simulator::isOver()
{
    return living(true).empty() || living(false).empty() || bytesWritten_ > MOST_STEP_BYTES;
}

// The fastest go first; a beast has no speed and so closes the round.
void Simulator::playRound()
{
    std::vector<Unit*> order;
    for (Unit& unit : units_)
        order.push_back(&unit);
    // The order is fixed for the whole round, so a change of speed counts from the next one. The
    // sort is stable: at equal speed the attackers, who were enlisted first, act before the
    // defenders.
    std::ranges::stable_sort(order, std::greater{}, [](const Unit* unit) { return (*unit)[Speed]; });
    for (Unit* unit : order) {
        // Both tests are repeated before each turn, since an earlier turn may have killed this
        // unit or the last of a side. Later code relies on this for having at least one target.
        if (unit->alive() && !isOver())
            takeTurn(*unit);
    }
}

void Simulator::takeTurn(Unit& unit)
{
    // A beast starts at 50 rage, so its first turn fills the bar without a step. It uses its skill
    // in the second round, which empties the bar, then charges again in the third.
    if (unit.isBeast && unit.rage < Unit::FULL_RAGE)
        return unit.gainRage(Unit::FULL_RAGE);

    Json step = beginTurn(unit);
    if (!unit.alive())
        return record(std::move(step), STAND_STEP);
    // The stun is used up by the turn it costs. Buffs have ticked by now, so a stunned unit still
    // burns or recovers.
    if (std::exchange(unit.stunned, false))
        return record(step.set("yun", 1), STAND_STEP);

    attack(unit, std::move(step));
    // Blows thrown back can kill the actor inside `attack`, which has recorded its own step by
    // then, so the death follows it in the report.
    if (!unit.alive())
        record(Json::object({{"act", unit.fighter.uid}}), DEATH_STEP);
}

/// Lets the unit's buffs end or work, and returns the start of its step.
Json Simulator::beginTurn(Unit& unit)
{
    const int hpBefore = unit.hp;
    Json ended = Json::array();
    double change = 0;
    for (Buff& buff : unit.buffs) {
        // The count is tested before it is lowered. A buff of 2 turns works on the unit's next two
        // turns (2, then 1) and ends at the start of the third, when it stands at 0 and drops to
        // -1 for the removal below.
        if (buff.turnsLeft-- == 0)
            ended.push(buff.id);
        else
            change += buff.hpPerTurn;
    }
    std::erase_if(unit.buffs, [](const Buff& buff) { return buff.turnsLeft < 0; });
    // Burning and recovery are summed first, so a unit with 10 left that loses 30 and regains 25
    // survives with 5.
    unit.changeHp(change);

    Json step = Json::object({{"act", unit.fighter.uid}, {"6", std::move(ended)}});
    if (unit.hp != hpBefore)
        step.set("15", Json::array({valueOf(unit, unit.hp)}));
    return step;
}

Skill Simulator::pickSkill(Unit& unit)
{
    const Fighter& fighter = unit.fighter;
    if (unit.rage >= Unit::FULL_RAGE && fighter.skillId > 0) {
        // Rage is set rather than reduced: `rageAfterSkill` of 30 leaves 30, and 100 or more
        // allows the skill again next turn.
        unit.rage = std::min(fighter.rageAfterSkill, Unit::FULL_RAGE);
        return Skill::byId(tables_, fighter.skillId);
    }
    unit.gainRage(RAGE_FOR_ATTACKING);
    if (fighter.cardSkillId > 0 &&
        roll(tables_.row("skills", fighter.cardSkillId).number("actionProbalility")))
        return Skill::byId(tables_, fighter.cardSkillId);
    return Skill::normalAttack(tables_, fighter);
}

void Simulator::attack(Unit& actor, Json step)
{
    const Skill skill = pickSkill(actor);
    Blow blow;
    // The comparison picks the side: a healing skill gets the actor's own team, and any other
    // skill the opposing one, whichever side the actor is on.
    for (Unit* target : skill.choose(actor, living(actor.isAttacker == skill.heals), random_)) {
        if (skill.heals)
            heal(actor, skill, *target, blow);
        else
            strike(actor, skill, *target, blow);
    }
    // This comes after the blows, so a new buff doesn't strengthen the attack that brought it, and
    // before the rebound, while the actor's side surely has someone alive to choose from.
    cheerAllies(actor, skill, blow);

    step.set("skill", skill.id);
    step.set("qi", actor.rage);
    step.set("hit", std::move(blow.hits));
    if (blow.buffs.size() > 0)
        step.set("7", std::move(blow.buffs));
    if (!actor.isBeast) {
        // Capped by the hit points the actor is missing, so that the report shows what it really
        // regains.
        const int leech = std::min(toInt(blow.leech), actor.maxHp() - actor.hp);
        // The last one standing is not felled by its own winning blow.
        const int spared = living(!actor.isAttacker).empty() ? 1 : 0;
        // With 30 hit points, a leech of 10 and a rebound of 60, the actor loses 40 and dies. If
        // no enemy is left it loses 39 and ends at 1, so a win can't turn into a draw.
        const int rebound = std::min(toInt(blow.rebound), actor.hp + leech - spared);
        actor.changeHp(leech - rebound);
        if (leech > 0)
            step.set("xi", leech);
        if (rebound > 0)
            step.set("fan", rebound);
    }
    record(std::move(step), ATTACK_STEP);
}

double Simulator::forceOf(const Unit& actor, const Skill& skill)
{
    // The skill's range is in per cent: attack 200 with 80 to 120 gives a force between 160 and
    // 240.
    return attackOf(actor, skill) * random_.real(skill.least, skill.most) / 100;
}

void Simulator::strike(Unit& actor, const Skill& skill, Unit& target, Blow& blow)
{
    // Thousandths again: 40 plus dodge 100 minus hit 60 is a chance of 8 per cent. A dodged blow
    // brings the target no rage, stun or buff.
    if (roll(BASE_DODGE + target[Dodge] - skill.rating(actor, Hit))) {
        blow.hits.push(valueOf(target, target.hp).set("t", DODGED));
        return;
    }
    const bool critical = roll(BASE_CRIT + skill.rating(actor, Crit) - target[CritDefense]);
    const bool blocked = roll(BASE_BLOCK);
    // Force 200 with a share of 0.8 in round 3 gives 200 * 0.8 * 1.6 = 256. A critical hit with
    // 100 crit damage makes that 409.6, and a block halves it to 204.8, which rounds to 205.
    double damage = forceOf(actor, skill) * shareTaken(actor, skill, target) * (1 + FURY_PER_ROUND * round_);
    if (const Fighter& fighter = actor.fighter; fighter.mostExtraDamage > 0)
        damage *= 1 + random_.real(fighter.leastExtraDamage, fighter.mostExtraDamage) / 100;
    if (critical)
        damage *= CRIT_FACTOR + actor[CritDamage] / 1000;
    if (blocked)
        damage *= BLOCK_FACTOR;
    // A hit costs at least 1 and no more than the target has, so leech and rebound below count
    // only damage really dealt. The target must be alive, or the bounds would cross.
    damage = std::clamp<double>(std::round(damage), 1, target.hp);
    target.changeHp(-damage);
    blow.leech += damage * skill.rating(actor, Leech) / 1000;
    blow.rebound += damage * target[Rebound] / 1000;

    const bool revives = !target.alive() && target.fighter.revivePercent > 0;
    // Taking the percentage out leaves 0 behind, which limits the revival to one. With 450 hit
    // points and 30 per cent the target rises with 135; rounding up gives it at least 1.
    if (revives)
        target.changeHp(std::ceil(target.maxHp() / 100.0 * std::exchange(target.fighter.revivePercent, 0)));
    Json hit = valueOf(target, target.hp);
    hit.set("t", hitState(critical, blocked));
    if (revives)
        hit.set("fh", 1);
    if (target.alive()) {
        target.gainRage(RAGE_FOR_A_WOUND);
        hit.set("qi", target.rage);
        // A target gets a stun or a harmful buff from one blow, not both. Bosses can't be stunned
        // and go straight to the roll for the buff.
        if (!target.fighter.isBoss && roll(skill.rating(actor, Stun) - target[StunDefense])) {
            target.stunned = true;
            hit.set("yun", 1);
        } else if (skill.buff && !Buff(*skill.buff, 0).isHelpful() && roll(BUFF_CHANCE)) {
            addBuff(actor, skill, target, blow);
        }
    }
    blow.hits.push(std::move(hit));
}

void Simulator::heal(const Unit& actor, const Skill& skill, Unit& target, Blow& blow)
{
    // Healing ignores defence, critical hits and the growth by round; `changeHp` stops it at the
    // maximum.
    target.changeHp(std::round(forceOf(actor, skill)));
    blow.hits.push(valueOf(target, target.hp).set("t", PLAIN));
}

void Simulator::addBuff(const Unit& actor, const Skill& skill, Unit& target, Blow& blow)
{
    // The caster's attack is read once, here, so later changes to it don't alter a burn or a
    // recovery already running. A buff with the same id is replaced, which renews its turns
    // instead of stacking.
    const Buff buff(*skill.buff, toInt(attackOf(actor, skill)));
    std::erase_if(target.buffs, [&](const Buff& old) { return old.id == buff.id; });
    target.buffs.push_back(buff);
    blow.buffs.set(target.fighter.uid, buff.id);
}

/// A helpful buff goes to its user and to the ally who is worst off.
void Simulator::cheerAllies(const Unit& actor, const Skill& skill, Blow& blow)
{
    if (!skill.buff || !Buff(*skill.buff, 0).isHelpful())
        return;
    const std::vector<Unit*> allies = living(actor.isAttacker);
    // Judged by share, not amount: 90 of 300 is worse off than 50 of 100. If the user is itself
    // the weakest, it alone gets the buff; a beast isn't among the allies, so its buff goes to the
    // weakest alone.
    const Unit* weakest =
        std::ranges::min(allies, {}, [](const Unit* unit) { return 1.0 * unit->hp / unit->maxHp(); });
    for (Unit* ally : allies) {
        if (ally == &actor || ally == weakest)
            addBuff(actor, skill, *ally, blow);
    }
}

bool Simulator::roll(double thousandths)
{
    return random_.chance(thousandths / 1000);
}

void Simulator::record(Json step, int type)
{
    step.set("tp", type);
    step.set("rn", round_);
    // The extra byte allows for the separator between steps. The count is compared with the limit
    // before the next turn, so one turn may overshoot it.
    bytesWritten_ += step.dump().size() + 1;
    steps_.push(std::move(step));
}

} // namespace tessarune::server
