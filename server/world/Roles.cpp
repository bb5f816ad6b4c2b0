/*
 * Makes the starting state of roles, both the simulated ones that fill an empty realm and a real
 * player's. `addPlayer` lists a role with its main hero, a `Turn` on it then adds what the role
 * starts with, and the `roleCreated` rules run last, so that they see the finished role.
 * `buildTeam` and `equip` serve simulated players and veterans alike, while a newcomer gets only
 * currency and souls. Nothing here opens a transaction: the changes stand or fall with the
 * caller's.
 */
#include "server/world/Roles.h"

#include "server/world/Attributes.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

using enum Currency;

constexpr int SIMULATED_PLAYERS = 48;
// Indexed by position in `heroes`. The six entries match the highest `lineUpLimit`, so raising
// that limit needs more places here.
constexpr int PLACES_IN_ORDER[] = {4, 1, 7, 5, 2, 8};
constexpr int FIRST_FATE_SLOT = 2;
constexpr int FIRST_EQUIPMENT_SLOT = 10;
/// The "playType" that each equipment slot takes.
constexpr int EQUIPMENT_KINDS[] = {1, 3, 4, 5};
/// One job wields another kind of weapon than the rest.
constexpr int SORCERER = 5;
constexpr int WEAPON = 1;
constexpr int MAGIC_WEAPON = 2;

constexpr const char* SURNAMES[] = {"青云", "紫霄", "赤松", "玄都", "碧游", "玉虚", "终南", "九龙"};
constexpr const char* EPITHETS[] = {"散人", "剑客", "仙子", "道童", "居士", "小将"};
// 8 times 6 makes 48: a name for each simulated player, which keeps `names[index]` in range.
static_assert(std::size(SURNAMES) * std::size(EPITHETS) == SIMULATED_PLAYERS);

std::vector<int> idsOf(const Table& table)
{
    std::vector<int> ids;
    for (const Row& row : table)
        ids.push_back(row.id());
    return ids;
}

/// The first level of each family of that kind.
std::vector<const Row*> firstCards(const Tables& tables, CardKind kind)
{
    constexpr int LAST_SPECIAL_FAMILY = 5000;
    std::vector<const Row*> rows = tables.where("skills", "cardType", static_cast<int>(kind));
    // The bound on families holds for fate cards only; other kinds lose just their higher levels.
    std::erase_if(rows, [kind](const Row* row) {
        return row->integer("skillLevel") > 1 ||
               (kind == CardKind::Fate && row->integer("skillType") <= LAST_SPECIAL_FAMILY);
    });
    return rows;
}

void wear(Turn& turn, const Hero& hero, const Row& model, int slot, int strengthLevel = 1)
{
    Card& card = turn.gainCard(model.id());
    card.wearer = hero.uid;
    card.slot = slot;
    card.strengthLevel = strengthLevel;
}

/// Equipment of a quality that suits the level, and from level 15 on fate cards of different families.
void equip(Turn& turn, const Hero& hero)
{
    // Level 60 gives 2 + 60 / 25 = 4; the cap of 5 is reached at level 75.
    const int quality = std::min(2 + hero.level / 25, 5);
    int slot = FIRST_EQUIPMENT_SLOT;
    const bool isSorcerer = modelOf(turn.tables, turn.player, hero).integer("job") == SORCERER;
    for (const int usualKind : EQUIPMENT_KINDS) {
        const int kind = isSorcerer && usualKind == WEAPON ? MAGIC_WEAPON : usualKind;
        std::vector<const Row*> pieces = firstCards(turn.tables, CardKind::Equipment);
        std::erase_if(pieces, [&](const Row* row) {
            return row->integer("playType") != kind || row->integer("quality") != quality;
        });
        if (!pieces.empty())
            wear(turn, hero, *turn.random.pick(pieces), slot, 1 + hero.level / 2);
        // Counts on even when no piece fits, so each kind keeps its own slot and the gap stays
        // empty.
        ++slot;
    }

    std::vector<const Row*> fates = firstCards(turn.tables, CardKind::Fate);
    turn.random.shuffle(fates);
    std::set<int> tags;
    // The first card comes at level 15 and one more at 45, 75 and 105; level 60 gives 75 / 30 = 2.
    const auto wanted = static_cast<std::size_t>(std::min((hero.level + 15) / 30, 4));
    for (const Row* fate : fates) {
        // The size is tested first, so no tag is added beyond `wanted`. The insert has already
        // raised the size, hence the - 1: the first card goes to slot 2.
        if (tags.size() < wanted && tags.insert(fate->integer("repelTag")).second)
            wear(turn, hero, *fate, FIRST_FATE_SLOT + static_cast<int>(tags.size()) - 1);
    }
}

/// A full line-up at the level, with `benched` more heroes behind it.
void buildTeam(Turn& turn, int level, int benched)
{
    std::vector<int> models = idsOf(turn.tables["heros"]);
    turn.random.shuffle(models);
    const int fighters = lineUpLimit(level);
    // The main role is already there, so level 60 with 6 benched draws 5 + 6 = 11 heroes; `at`
    // throws when the table has fewer.
    for (int index = 0; index < fighters - 1 + benched; ++index)
        turn.gainHero(models.at(index));

    for (int index = 0; index < fighters; ++index) {
        // All heroes have been gained by now; gaining another while this reference is held could
        // move the vector under it.
        Hero& hero = turn.player.heroes.at(index);
        hero.level = index == 0 ? level : std::max(1, level - turn.random.between(2, 5));
        hero.grade = level / 20;
        hero.place = PLACES_IN_ORDER[index];
        equip(turn, hero);
    }
}

void startNewcomer(Turn& turn)
{
    turn.gain(Silver, 10'000);
    turn.gain(Gold, 500);
    turn.gain(Stamina, 100);
    turn.gainSouls(1, 10);
}

void startVeteran(Turn& turn)
{
    constexpr int BENCHED = 6;
    constexpr int EXPERIENCE_CARD = 1001;
    buildTeam(turn, VETERAN_LEVEL, BENCHED);
    for (const Hero& hero : turn.player.heroes) {
        // The main role's model is a row of "role", while `heroCards` is keyed by rows of "heros".
        if (!turn.player.isMain(hero))
            turn.player.heroCards[hero.modelId] = 8;
    }
    // Every other family only: with twenty idle fate cards nothing could be picked up from the hunt.
    const std::vector<const Row*> fates = firstCards(turn.tables, CardKind::Fate);
    for (std::size_t index = 0; index < fates.size(); index += 2)
        turn.gainCard(fates[index]->id());
    turn.gainCard(EXPERIENCE_CARD, 3);
    for (const CardKind kind : {CardKind::Equipment, CardKind::Skill}) {
        for (const Row* model : firstCards(turn.tables, kind))
            turn.gainCard(model->id());
    }
    for (const CardKind kind : {CardKind::Box, CardKind::Material}) {
        for (const Row* model : firstCards(turn.tables, kind))
            turn.gainCard(model->id(), kind == CardKind::Box ? 3 : 200);
    }
    for (int kind = 1; kind <= 4; ++kind)
        turn.gainSouls(kind, 24 / kind);
    turn.gain(Silver, 8'000'000);
    turn.gain(Gold, 50'000);
    turn.gain(Reputation, 60'000);
    turn.gain(Points, 3'000);
    turn.gain(Stamina, 100);
    turn.gain(LingQi, 20'000);
}

int simulatedLevel(const Realm& realm, int index)
{
    const int lowest = realm.isVeteran() ? 35 : 5;
    constexpr int SPREAD = 40;
    // Multiplies before dividing, since 40 / 48 alone would be 0. Index 47 adds 39, so a new realm
    // spans levels 5 to 44 and a veteran one 35 to 74.
    return lowest + index * SPREAD / SIMULATED_PLAYERS;
}

} // namespace

void populate(Realm& realm)
{
    if (!realm.players().empty())
        return;

    std::vector<std::string> names;
    for (const char* surname : SURNAMES) {
        for (const char* epithet : EPITHETS)
            names.push_back(std::string(surname) + epithet);
    }
    realm.random().shuffle(names);

    const std::vector<int> leaders = idsOf(realm.tables()["role"]);
    for (int index = 0; index < SIMULATED_PLAYERS; ++index) {
        Turn turn(realm, realm.addPlayer(PlayerText(names[index]), realm.random().pick(leaders)));
        turn.player.simulated = true;
        buildTeam(turn, simulatedLevel(realm, index), 0);
        realm.rules().roleCreated.run(turn);
    }
    realm.rules().founded.run(realm);
}

std::string makeRole(Realm& realm, const PlayerText& name, int leaderId)
{
    Turn turn(realm, realm.addPlayer(name, leaderId));
    if (realm.isVeteran())
        startVeteran(turn);
    else
        startNewcomer(turn);
    realm.rules().roleCreated.run(turn);
    return turn.player.uid;
}

} // namespace tessarune::server
