/*
 * Applies costs and gains to one player's record for the rules. The constructor takes the editable
 * record from the realm, and the other methods change it in place, refusing through `require` or
 * `need`. Amounts added to a running total go through `addCapped`. When the main role rises, the
 * deed is announced, which runs other rules in the middle of the gain.
 */
#include "server/world/Turn.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace tessarune::server {

namespace {

// The sum is made in 64 bits and cut to the largest int: 2147483000 plus 1000 gives 2147483647
// instead of wrapping.
void addCapped(int& total, std::int64_t amount)
{
    constexpr std::int64_t MOST = std::numeric_limits<int>::max();
    require(amount >= 0, errors::NOT_ALLOWED);
    total = static_cast<int>(std::min(total + std::min(amount, MOST), MOST));
}

Refusal shortageOf(Currency currency)
{
    // Indexed by the currency's numeric value, so the order must follow that of `Currency`.
    constexpr std::array SHORTAGES{errors::NO_SILVER, errors::NO_GOLD,    errors::NO_REPUTATION,
                                   errors::NO_POINTS, errors::NO_STAMINA, errors::NO_LING_QI};
    return SHORTAGES.at(static_cast<std::size_t>(currency));
}

Player& editPlayer(Realm& realm, const std::string& uid)
{
    require(realm.exists(uid), errors::NO_SUCH_PLAYER);
    return realm.editOf<Player>(uid);
}

} // namespace

Turn::Turn(Realm& home, const std::string& uid)
    : realm(home), player(editPlayer(home, uid)), tables(home.tables()), random(home.random())
{
    // Comes after the members are set, so a uid without a player is refused before it is involved.
    realm.involve(uid);
}

void Turn::requireLevel(int level) const
{
    require(player.level() >= level, errors::LEVEL_TOO_LOW);
}

void Turn::pay(Currency currency, std::int64_t amount)
{
    // A negative amount would pass the next check and add to the purse.
    require(amount >= 0, errors::NOT_ALLOWED);
    require(amount <= player[currency], shortageOf(currency));
    player[currency] -= static_cast<int>(amount);
}

void Turn::takeItems(int modelId, int count)
{
    require(count > 0 && player.countOf(modelId) >= count, errors::NO_ITEM);
    Card& stack = card(player.findCardByModel(modelId)->uid);
    if ((stack.count -= count) == 0)
        removeCard(stack.uid);
}

// The uid is taken by value because `takeItems` passes that of the card being erased, which a
// reference would lose midway.
void Turn::removeCard(std::string cardUid)
{
    require(std::erase_if(player.cards, [&](const Card& each) { return each.uid == cardUid; }) > 0,
            errors::NO_SUCH_CARD);
}

Hero& Turn::hero(std::string_view uid)
{
    return const_cast<Hero&>(need(player.findHero(uid), errors::NO_SUCH_HERO));
}

Card& Turn::card(std::string_view uid)
{
    return const_cast<Card&>(need(player.findCard(uid), errors::NO_SUCH_CARD));
}

void Turn::gain(Currency currency, std::int64_t amount)
{
    addCapped(player[currency], amount);
}

void Turn::gainSouls(int kind, int count)
{
    // Kinds count from 1 and the list from 0, so kind 4 is at index 3.
    addCapped(player.souls.at(kind - 1), count);
}

Card& Turn::gainCard(int modelId, int count)
{
    require(count > 0, errors::NOT_ALLOWED);
    const CardKind kind{tables.row("skills", modelId).integer("cardType")};
    const bool stacks = kind == CardKind::Material || kind == CardKind::Box;
    if (const Card* held = stacks ? player.findCardByModel(modelId) : nullptr) {
        Card& stack = card(held->uid);
        addCapped(stack.count, count);
        return stack;
    }

    // Three of a material make one entry with count 3; three of another kind make three entries
    // with count 0. With 1198 entries held, the first fits within 1200 and the second is refused.
    const int entries = stacks ? 1 : count;
    require(player.cards.size() + entries <= MAX_CARDS, errors::BAG_FULL);
    for (int made = 0; made < entries; ++made)
        player.cards.push_back({.uid = nextUid('c'), .modelId = modelId, .count = stacks ? count : 0});
    return player.cards.back();
}

void Turn::gainChips(int chipId, int count)
{
    // The row is looked up first, so an unknown chip is refused before an entry is made for it.
    addCapped(player.chips[tables.row("skillschiplist", chipId).id()], count);
}

bool Turn::gainHero(int modelId)
{
    if (player.findHeroByModel(modelId)) {
        addCapped(player.heroCards[modelId], 1);
        return false;
    }
    require(player.heroes.size() <= protocol::HeroList::MAX_HEROES, errors::BAG_FULL);
    player.heroes.push_back(makeHero(tables, nextUid('h'), tables.row("heros", modelId).id()));
    return true;
}

void Turn::gainExp(Hero& hero, std::int64_t exp)
{
    // The price of the next level, read anew as the level rises. At the top level it stays on the
    // last row, so the lookup still succeeds.
    const auto needed = [&] {
        return tables.row("levelup", std::min(hero.level + 1, MAX_LEVEL)).integer("exp");
    };
    const int highest = player.isMain(hero) ? MAX_LEVEL : player.level();
    const int before = hero.level;
    addCapped(hero.exp, exp);
    // If levels 2 and 3 cost 100 and 150, a hero of level 1 with 270 exp reaches level 3 with 20
    // left.
    for (; hero.level < highest && hero.exp >= needed(); ++hero.level)
        hero.exp -= needed();
    // A hero held at its highest level keeps at most one point less than the next level costs.
    hero.exp = std::min(hero.exp, needed() - 1);
    // Announced last, once for the level reached: a rule may add heroes, after which `hero` may no
    // longer be valid.
    if (player.isMain(hero) && hero.level > before)
        announce({Deed::LEVEL_REACHED, hero.level});
}

void Turn::gainExp(std::int64_t exp)
{
    // By index: a rule that hears of the new level may add heroes.
    for (std::size_t index = 0; index < player.heroes.size(); ++index) {
        Hero& hero = player.heroes[index];
        if (hero.place > 0)
            gainExp(hero, player.isMain(hero) ? exp : companionShare(exp));
    }
}

void Turn::announce(const Deed& deed)
{
    realm.rules().deeds.run(*this, deed);
}

std::string Turn::nextUid(char kind)
{
    // Heroes and cards share one counter, so after serial 41 a card of player "7" becomes "7c42".
    return fmt::format("{}{}{}", player.uid, kind, ++player.lastSerial);
}

Hero makeHero(const Tables& tables, std::string uid, int modelId)
{
    constexpr int ELEMENT_KINDS = 5;
    Hero hero{.uid = std::move(uid), .modelId = modelId};
    for (int kind = 1; kind <= ELEMENT_KINDS; ++kind) {
        // A kind without a row of level 1 is left out.
        if (const Row* first = tables.find("equipitem", "equipType", kind, "level", 1))
            hero.elements[first->integer("baseItemId")] = 1;
    }
    return hero;
}

} // namespace tessarune::server
