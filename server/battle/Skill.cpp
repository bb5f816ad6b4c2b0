/*
 * Builds skills from table rows and answers two questions about them: whom they reach and how they
 * raise their user's ratings. `byId` does the reading, and a normal attack is a skill read the
 * same way and then adjusted. The simulator passes `choose` the living units of one side and calls
 * `rating` for each roll of a blow.
 */
#include "server/battle/Skill.h"

#include "platform/formats/Convert.h"
#include "platform/runtime/Random.h"
#include "server/world/Refusal.h"

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr int PHYSICAL_ATTACK_ROW = 5001;
constexpr int MAGIC_ATTACK_ROW = 5002;
// The column "attriType".
constexpr int MAGIC = 2;
constexpr int HEALING = 3;

const Row& rowOf(const Tables& tables, int id)
{
    // The tables are tried in this order, so an id found in an earlier one hides the same id in a
    // later one.
    for (const char* table : {"tianfu", "skills", "hougongskills"}) {
        if (const Row* row = tables[table].find(id))
            return *row;
    }
    throw errors::INTERNAL;
}

/// Those that pass the test, or all when none does.
std::vector<Unit*> preferring(const std::vector<Unit*>& units, auto test)
{
    std::vector<Unit*> passed;
    std::ranges::copy_if(units, std::back_inserter(passed), test);
    return passed.empty() ? units : passed;
}

/// In the user's own row if it can be, and the front line shields the back.
Unit* nearest(const Unit& user, const std::vector<Unit*>& units)
{
    // Pairs compare the line first and the distance second. For a user in row 0, an enemy at place
    // 4 (front, row 1) is chosen before one at place 2 (back, row 0). The list must not be empty.
    return std::ranges::min(units, {}, [&](const Unit* unit) {
        return std::pair(!unit->isInFront(), std::abs(unit->row() - user.row()));
    });
}

} // namespace

Skill Skill::normalAttack(const Tables& tables, const Fighter& fighter)
{
    Skill skill = byId(tables, fighter.usesMagic() ? MAGIC_ATTACK_ROW : PHYSICAL_ATTACK_ROW);
    // The strength and reach come from the row, but the report gets the common id, and any buff of
    // the row is dropped.
    skill.id = NORMAL_ATTACK;
    skill.buff = nullptr;
    return skill;
}

Skill Skill::byId(const Tables& tables, int id)
{
    const Row& row = rowOf(tables, id);
    const auto number = [&](std::size_t segment, std::size_t index) {
        // Bars split the segments and colons their fields. If segments 1 to 3 are `4`, `80:120`
        // and `7:50`, the skill hits the front line for 80 to 120 per cent and adds 50 to
        // attribute 7.
        return toInt(part(part(row.text("parseValue"), "|", segment), ":", index));
    };
    const Row* effect = tables["skilleffectconfig"].find(row.integer("avatarId"));
    return {.id = id,
            .isMagic = row.integer("attriType") == MAGIC,
            .heals = row.integer("attriType") == HEALING,
            .reach = Reach{number(1, 0)},
            .least = number(2, 0),
            .most = number(2, 1),
            .bonusAttribute = Attribute{number(3, 0)},
            .bonus = number(3, 1),
            .buff = effect ? tables["buffer"].find(effect->integer("buffId")) : nullptr};
}

std::vector<Unit*> Skill::choose(const Unit& user, std::vector<Unit*> candidates, Random& random) const
{
    switch (reach) {
    case Reach::One:
        return {nearest(user, candidates)};
    case Reach::RandomTwo:
    case Reach::RandomThree:
        random.shuffle(candidates);
        // The enumerators 2 and 3 double as the number of targets, so they can't be renumbered.
        // With fewer candidates, all are hit.
        candidates.resize(std::min(candidates.size(), static_cast<std::size_t>(reach)));
        break;
    case Reach::FrontLine:
        return preferring(candidates, [](const Unit* unit) { return unit->isInFront(); });
    case Reach::BackLine:
        return preferring(candidates, [](const Unit* unit) { return !unit->isInFront(); });
    case Reach::Row: {
        // The nearest unit fixes the row, and then everyone in that row is hit, front and back.
        const int row = nearest(user, candidates)->row();
        return preferring(candidates, [row](const Unit* unit) { return unit->row() == row; });
    }
    case Reach::All:
        break;
    }
    return candidates;
}

double Skill::rating(const Unit& user, Attribute attribute) const
{
    return user[attribute] + (attribute == bonusAttribute ? bonus : 0);
}

} // namespace tessarune::server
