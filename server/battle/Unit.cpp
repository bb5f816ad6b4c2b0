/*
 * Keeps a fighter's changing state during a battle: its buffs, its effective attributes and its
 * hit points. A buff parses its table row once, when it is made; after that the index operator
 * adds up the changes of all buffs at each reading, so nothing has to be undone when one ends. The
 * fighter's own attributes stay untouched by buffs.
 */
#include "server/battle/Unit.h"

#include "platform/formats/Convert.h"

#include <algorithm>

namespace tessarune::server {

namespace {

using enum Attribute;

/// Buffs number the attributes in their own way.
constexpr std::pair<int, Attribute> BUFF_CODES[] = {
    {1, PhysicalAttack}, {2, MagicAttack}, {3, PhysicalDefense},  {4, MagicDefense},  {5, Crit},
    {6, Dodge},          {13, Hit},        {16, PhysicalDefense}, {16, MagicDefense}, {17, Speed},
};

/// The client has no word for both attacks, so such a talent is announced by the fighter's own.
std::string announcedDebut(const Fighter& fighter)
{
    // Changes the announced text alone; the stored talent keeps its code for both attacks.
    const Attribute own = fighter.usesMagic() ? MagicAttack : PhysicalAttack;
    return replaceFirst(fighter.debut, fmt::format(":{}:", static_cast<int>(Attack)),
                        fmt::format(":{}:", static_cast<int>(own)));
}

} // namespace

Buff::Buff(const Row& row, int casterAttack) : id(row.id()), kind(Kind{row.integer("buffType")})
{
    const std::string effect = part(row.text("parseStr"), "|", 1);
    // `2|5:80` lasts two turns and changes code 5, the critical rating, by 80.
    turnsLeft = toInt(part(row.text("parseStr"), "|", 0));
    code = toInt(part(effect, ":", 0));
    amount = toInt(part(effect, ":", 1));
    // Here the amount is a share in thousandths: a caster with attack 400 and an amount of 150
    // burns 60 hit points a turn.
    if (kind == Kind::Burn || kind == Kind::Regenerate)
        hpPerTurn = toInt(casterAttack * (amount / 1000.0)) * (kind == Kind::Burn ? -1 : 1);
}

int Buff::changeOf(Attribute attribute) const
{
    // Code 16 is listed twice and so changes both defences. A code that isn't listed changes no
    // attribute.
    if (std::ranges::count(BUFF_CODES, std::pair{code, attribute}) == 0)
        return 0;
    return kind == Kind::Lower ? -amount : amount;
}

double Unit::operator[](Attribute attribute) const
{
    int change = 0;
    for (const Buff& buff : buffs)
        change += buff.changeOf(attribute);
    const double base = fighter.attributes[attribute];
    // Ratings are already in thousandths and simply add up: 50 and a buff of 80 make 130. Attacks
    // and speed are amounts, so the buff scales them: 200 with 150 becomes 230. Changes are summed
    // first, so two buffs of 100 give 1.2 times the base.
    const bool isRating = attribute != PhysicalAttack && attribute != MagicAttack && attribute != Speed;
    return isRating ? base + change : base * (1 + change / 1000.0);
}

void Unit::changeHp(double change)
{
    // The bounds keep hit points between 0, which means dead, and the maximum, so callers may pass
    // more than the unit can lose or gain.
    hp = toInt(std::clamp<double>(hp + change, 0, maxHp()));
}

Json Unit::entry() const
{
    Json entry = Json::object({{"uuid", fighter.uid},
                               {"name", fighter.name},
                               {"j", fighter.job},
                               {"avatarId", fighter.avatarId},
                               {"gl", fighter.grade},
                               {"hp", hp},
                               {"maxHp", maxHp()},
                               {"level", fighter.level},
                               {"q", fighter.quality},
                               {"b", fighter.isBoss ? 1 : 0},
                               {isBeast ? "f" : "qi", rage}});
    if (!isBeast)
        entry.set("postion", fighter.place);
    if (!fighter.debut.empty())
        entry.set("debut", announcedDebut(fighter));
    return entry;
}

} // namespace tessarune::server
