/*
 * Works out a hero's combat figures and packs them for the client. The sum starts from the level
 * tables with growth by level and grade, then takes in worn cards, element items and lasting
 * bonuses, and ends with the bonds, which are percentages and so must come after everything they
 * raise. Amounts gather in an array indexed by attribute id, where `partsOf` splits a combined id
 * into the plain ones. Nothing is cached: each call computes the figures anew from the tables and
 * the player.
 */
#include "server/world/Attributes.h"

#include "platform/formats/Convert.h"
#include "server/world/Refusal.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tessarune::server {

namespace {

using enum Attribute;

// The same rates as the client's previews.
constexpr double GAIN_PER_HERO_GRADE = 1.071;
// The rate compounds, so two grades multiply by 1.148 * 1.148, about 1.318.
constexpr double GAIN_PER_REFINE_GRADE = 1.148;

// The column names are lookup keys and must match the tables letter for letter, whatever their
// spelling. CritDamage has no column here or among the element columns, so it comes only from
// cards and lasting bonuses.
constexpr std::pair<Attribute, const char*> LEVEL_COLUMNS[] = {
    {PhysicalAttack, "commonAtk"},
    {MagicAttack, "magicAtk"},
    {PhysicalDefense, "commonDef"},
    {MagicDefense, "magicDef"},
    {Crit, "explosionAtk"},
    {CritDefense, "noExplostionAtkAtt"},
    {Hit, "hit"},
    {Dodge, "dodge"},
    {Rebound, "parry"},
    {Leech, "relieveDef"},
    {Speed, "quick"},
    {Hp, "hp"},
    {PhysicalPierce, "force"},
    {MagicPierce, "wise"},
    {Stun, "stun"},
    {StunDefense, "strength"},
};

/// What grows with level and grade as the advance and absorbing screens foretell it: the level-1 figure times
/// (level + 9) / 10, times 1.071 for each grade.
constexpr const char* GROWING_COLUMNS[] = {"hp", "commonAtk", "magicAtk", "quick"};
/// What rises by the per-mille bonus of the grade's advance row, as the deify screen foretells it.
constexpr const char* GRADED_COLUMNS[] = {"commonDef", "magicDef"};

// Speed is read from "actionSpeed" here, not from "quick" as in the level tables.
constexpr std::pair<Attribute, const char*> ELEMENT_COLUMNS[] = {
    {PhysicalAttack, "commonAtk"},
    {MagicAttack, "magicAtk"},
    {PhysicalDefense, "commonDef"},
    {MagicDefense, "magicDef"},
    {Hp, "hp"},
    {Crit, "explosionAtk"},
    {Dodge, "dodge"},
    {Speed, "actionSpeed"},
};

// Hit points count for a fifth, so 1000 of them add 200 to the power. StartingRage is not listed
// and adds nothing.
constexpr std::pair<Attribute, double> POWER_WEIGHTS[] = {
    {PhysicalAttack, 1}, {MagicAttack, 1}, {PhysicalDefense, 1},
    {MagicDefense, 1},   {Hp, 0.2},        {Speed, 1},
    {PhysicalPierce, 1}, {MagicPierce, 1}, {Crit, 1},
    {CritDefense, 1},    {Dodge, 1},       {Hit, 1},
    {Rebound, 1},        {Leech, 1},       {Stun, 1},
    {StunDefense, 1},    {CritDamage, 1},
};

// Gives the array slots that an id writes to; `add` and `multiply` both go through it.
std::vector<Attribute> partsOf(Attribute attribute)
{
    if (attribute == Attack)
        return {PhysicalAttack, MagicAttack};
    if (attribute == HpAndAttack)
        return {Hp, PhysicalAttack, MagicAttack};
    // Ids come from table texts and stored bonuses, so one outside 1 to 50 is dropped here and
    // cannot index past the array. An id in a gap, such as 8, passes and gets a slot of its own.
    if (attribute < PhysicalAttack || attribute > StartingRage)
        return {};
    return {attribute};
}

bool isAmong(std::span<const char* const> columns, std::string_view column)
{
    return std::ranges::find(columns, column) != columns.end();
}

// The main hero and the others have separate tables with different key columns. A missing row is
// an internal error, as no figures can be given without it.
const Row& levelRowOf(const Tables& tables, const Player& player, const Hero& hero, int level)
{
    return need(player.isMain(hero) ? tables.find("roleattribute", "roleId", hero.modelId, "level", level)
                                    : tables.find("herosattribute", "heroId", hero.modelId, "level", level),
                errors::INTERNAL);
}

/// The hero's own figures at its level and grade, before what it wears and its bonds.
Attributes baseAttributes(const Tables& tables, const Player& player, const Hero& hero)
{
    constexpr double PER_MILLE = 1000;
    const Row& atLevel = levelRowOf(tables, player, hero, hero.level);
    const Row& firstLevel = levelRowOf(tables, player, hero, 1);
    // A grade may have no row; the graded columns then get a bonus of 0.
    const Row* grade = tables.find("heroupgrade", "heroId", hero.modelId, "grade", hero.grade);
    // At level 11 and grade 2 this is 20 / 10 * 1.071 * 1.071, about 2.294, so a first-level
    // figure of 100 becomes 229. The 9.0 keeps the division from dropping the fraction.
    const double growth = (hero.level + 9.0) / 10 * std::pow(GAIN_PER_HERO_GRADE, hero.grade);
    Attributes sum;
    for (const auto& [attribute, column] : LEVEL_COLUMNS) {
        // Growing columns start from the level-1 row, while the others read the row of the current
        // level, which already holds their growth. A defense of 200 with a grade bonus of 250 per
        // mille becomes 250.
        if (isAmong(GROWING_COLUMNS, column))
            sum.add(attribute, std::trunc(firstLevel.integer(column) * growth));
        else if (isAmong(GRADED_COLUMNS, column))
            sum.add(attribute, std::trunc(atLevel.integer(column) *
                                          (1 + (grade ? grade->integer(column) : 0) / PER_MILLE)));
        else
            sum.add(attribute, atLevel.integer(column));
    }
    return sum;
}

// This tests the id as the card's text gives it, before `partsOf` splits it, which is why Attack
// is listed beside its two parts. An amount under HpAndAttack stays flat.
bool growsWithStrength(Attribute attribute)
{
    return attribute == PhysicalAttack || attribute == MagicAttack || attribute == Hp || attribute == Speed ||
           attribute == Attack;
}

void addCard(Attributes& sum, const Row& model, const Card& card)
{
    // Only models with action type 0 add to the figures of their wearer.
    if (model.integer("actionType") != 0)
        return;
    const bool isEquipment = CardKind{model.integer("cardType")} == CardKind::Equipment;
    // The text lists id:amount pairs, so "1:100|12:50" adds 100 physical attack and 50 hit points.
    for (const std::string& property : splitList(model.text("parseValue"), "|")) {
        const Attribute attribute{toInt(part(property, ":", 0))};
        double amount = toInt(part(property, ":", 1));
        // For equipment `expOrGrade` is the refine grade. An amount of 100 at strength level 11
        // and grade 1 becomes 100 * 20 / 10 * 1.148 = 229.6, added as 229. Other cards add their
        // amount as written.
        if (isEquipment && growsWithStrength(attribute))
            amount =
                amount * (card.strengthLevel + 9) / 10 * std::pow(GAIN_PER_REFINE_GRADE, card.expOrGrade);
        sum.add(attribute, std::trunc(amount));
    }
}

void addElements(Attributes& sum, const Tables& tables, const Hero& hero)
{
    for (const auto& [baseItemId, level] : hero.elements) {
        // An item without a row is skipped here, whereas `elementItems` treats that as an error.
        if (const Row* item = tables.find("equipitem", "baseItemId", baseItemId, "level", level)) {
            for (const auto& [attribute, column] : ELEMENT_COLUMNS)
                sum.add(attribute, item->integer(column));
        }
    }
}

bool bondHolds(const Row& bond, const Player& player, const Hero& hero)
{
    constexpr int WITH_A_HERO = 1;
    const int target = bond.integer("targetModelId");
    if (bond.integer("jibanType") == WITH_A_HERO) {
        const Hero* partner = player.findHeroByModel(target);
        // Owning the partner is not enough: both heroes must have a place above 0.
        return hero.place > 0 && partner && partner->place > 0;
    }
    // Any other bond type wants a card of the target model worn by this very hero.
    return std::ranges::any_of(
        player.cards, [&](const Card& card) { return card.modelId == target && card.wearer == hero.uid; });
}

void addBonds(Attributes& sum, const Tables& tables, const Player& player, const Hero& hero)
{
    constexpr int RAISES_ATTACK = 1;
    // Percentages for the same attribute are added up before they are applied: bonds of 10 and 20
    // give a factor of 1.3, not 1.1 * 1.2 = 1.32.
    std::map<Attribute, double> percents;
    for (const Row* bond : tables.where("role_associate", "heroId", hero.modelId)) {
        if (bondHolds(*bond, player, hero))
            percents[bond->integer("addPropType") == RAISES_ATTACK ? Attack : Hp] +=
                bond->number("addPropParam");
    }
    // The keys are only Attack and Hp, which share no slot, so the order of the factors does not
    // matter.
    for (const auto& [attribute, percent] : percents)
        sum.multiply(attribute, 1 + percent / 100);
}

// Stun and CritDamage have no member here; `heroBlock` sends them beside this part.
protocol::CombatValues combatValues(const Attributes& values, int avatarId)
{
    return {.avatarId = avatarId,
            .power = values.power(),
            .force = values[PhysicalPierce],
            .wise = values[MagicPierce],
            .stunDef = values[StunDefense],
            .physicalAttack = values[PhysicalAttack],
            .magicAttack = values[MagicAttack],
            .physicalDefense = values[PhysicalDefense],
            .magicDefense = values[MagicDefense],
            .crit = values[Crit],
            .dodge = values[Dodge],
            .critDef = values[CritDefense],
            .hit = values[Hit],
            .fantan = values[Rebound],
            .blood = values[Leech],
            .showHp = values[Hp],
            .actionSpeed = values[Speed]};
}

} // namespace

// Amounts keep their fraction in the array and become whole only when read. Attack and HpAndAttack
// read as 0, because `add` stores their amounts in the parts.
int Attributes::operator[](Attribute attribute) const
{
    return toInt(values_.at(static_cast<std::size_t>(attribute)));
}

void Attributes::add(Attribute attribute, double amount)
{
    for (const Attribute each : partsOf(attribute))
        values_.at(static_cast<std::size_t>(each)) += amount;
}

void Attributes::multiply(Attribute attribute, double factor)
{
    for (const Attribute each : partsOf(attribute))
        values_.at(static_cast<std::size_t>(each)) *= factor;
}

int Attributes::power() const
{
    // Each figure is made whole before it is weighted, so the power follows from the same whole
    // numbers that the client is sent.
    double sum = 0;
    for (const auto& [attribute, weight] : POWER_WEIGHTS)
        sum += (*this)[attribute] * weight;
    return toInt(sum);
}

const Row& modelOf(const Tables& tables, const Player& player, const Hero& hero)
{
    return tables.row(player.isMain(hero) ? "role" : "heros", hero.modelId);
}

// Takes the row's figures as they stand, with no grade and no growth from the first level.
Attributes attributesOf(const Row& levelRow)
{
    Attributes values;
    for (const auto& [attribute, column] : LEVEL_COLUMNS)
        values.add(attribute, levelRow.integer(column));
    return values;
}

Attributes attributesOf(const Tables& tables, const Player& player, const Hero& hero)
{
    Attributes sum = baseAttributes(tables, player, hero);
    for (const Card& card : player.cards) {
        if (card.wearer == hero.uid)
            addCard(sum, tables.row("skills", card.modelId), card);
    }
    addElements(sum, tables, hero);
    // These come before the bonds, so a bond's percentage raises them too.
    for (const auto& [attribute, amount] : hero.bonuses)
        sum.add(Attribute{attribute}, amount);
    addBonds(sum, tables, player, hero);
    return sum;
}

int lineUpPower(const Tables& tables, const Player& player)
{
    double sum = 0;
    for (const Hero* hero : player.lineUp())
        sum += attributesOf(tables, player, *hero).power();
    return toInt(sum);
}

protocol::HeroBlock heroBlock(const Tables& tables, const Player& player, const Hero& hero)
{
    const Row& model = modelOf(tables, player, hero);
    const Attributes values = attributesOf(tables, player, hero);
    // The main hero goes by the player's name and has its model id as its job; the others take
    // both from their model row.
    const bool isMain = player.isMain(hero);
    return {.uid = hero.uid,
            .modelId = hero.modelId,
            .name = isMain ? player.name.plain() : model.text("name"),
            .sex = model.integer("sex"),
            .job = isMain ? hero.modelId : model.integer("job"),
            .level = hero.level,
            .exp = hero.exp,
            .combat = combatValues(values, model.integer("avatarId")),
            .defaultSkill = model.integer("tianfuSkillId"),
            .grade = hero.grade,
            .stun = values[Stun],
            .critDamageAdd = values[CritDamage]};
}

// An item keeps its uid when it turns into the next base item.
std::vector<protocol::ElementItem> elementItems(const Tables& tables, const Hero& hero)
{
    std::vector<protocol::ElementItem> items;
    for (const auto& [baseItemId, level] : hero.elements) {
        const Row& item =
            need(tables.find("equipitem", "baseItemId", baseItemId, "level", level), errors::INTERNAL);
        // The uid is made of the hero and the equip type, not the base item: hero "h1" with type 3
        // gives "h1e3" at any level.
        items.push_back(
            {fmt::format("{}e{}", hero.uid, item.integer("equipType")), hero.uid, baseItemId, level});
    }
    return items;
}

} // namespace tessarune::server
