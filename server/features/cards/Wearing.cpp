// Putting fate cards, equipment and the active skill card on heroes, and taking them off.

#include "protocol/cards.h"
#include "server/features/cards/Cards.h"
#include "server/world/Rules.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr Refusal WRONG_SLOT{1101};
constexpr Refusal SLOT_LOCKED{1102};
constexpr Refusal SAME_KIND_WORN{1103};
constexpr Refusal NOT_WORN{1104};
constexpr Refusal ALREADY_WORN{1105};

constexpr int SKILL_SLOT = 1;
constexpr int FIRST_FATE_SLOT = 2;
// Hero levels that open slots 2 to 5 in turn: slot 2 at level 15, slot 5 at level 50. The length
// of this array also sets how many fate slots exist.
constexpr int FATE_SLOT_LEVELS[] = {15, 25, 35, 50};
/// The families up to this one are only eaten or sold.
constexpr int LAST_FODDER_FAMILY = 5000;
/// By "playType" from 1: both kinds of weapon, robe, crown and charm.
constexpr int EQUIPMENT_SLOTS[] = {10, 10, 11, 12, 13};

CardKind kindOf(const Row& model)
{
    return CardKind{model.integer("cardType")};
}

void checkFateCard(const Turn& turn, const Hero& hero, const Row& model, int slot)
{
    // Must come before the level check, which uses the slot as an index into the array.
    require(slot >= FIRST_FATE_SLOT && slot < FIRST_FATE_SLOT + std::ssize(FATE_SLOT_LEVELS), WRONG_SLOT);
    require(model.integer("skillType") > LAST_FODDER_FAMILY, WRONG_SLOT);
    require(hero.level >= FATE_SLOT_LEVELS[slot - FIRST_FATE_SLOT], SLOT_LOCKED);
    for (const Card& worn : turn.player.cards) {
        // The card in the requested slot is left out because `wear` will take it off. One card can
        // therefore replace another with the same "repelTag".
        if (worn.wearer != hero.uid || worn.slot == slot)
            continue;
        const Row& other = turn.tables.row("skills", worn.modelId);
        require(kindOf(other) != CardKind::Fate || other.integer("repelTag") != model.integer("repelTag"),
                SAME_KIND_WORN);
    }
}

void checkSlot(const Turn& turn, const Hero& hero, const Row& model, int slot)
{
    switch (kindOf(model)) {
    case CardKind::Fate:
        return checkFateCard(turn, hero, model, slot);
    case CardKind::Equipment: {
        const int kind = model.integer("playType");
        // The range test comes first so that the index stays inside the array. A "playType" of 3
        // reads index 2 and so demands slot 11.
        return require(kind >= 1 && kind <= std::ssize(EQUIPMENT_SLOTS) && slot == EQUIPMENT_SLOTS[kind - 1],
                       WRONG_SLOT);
    }
    case CardKind::Skill:
        // Only the main hero has a slot for the active skill card.
        return require(turn.player.isMain(hero) && slot == SKILL_SLOT, WRONG_SLOT);
    default:
        throw WRONG_SLOT;
    }
}

void putAway(Card& card)
{
    // An empty wearer is what marks a card as not worn, so the wearer and the slot are cleared
    // together.
    card.wearer.clear();
    card.slot = 0;
}

void wear(Turn& turn, const protocol::WearCard& request)
{
    const Hero& hero = turn.hero(request.heroUid);
    Card& card = turn.card(request.cardUid);
    // A card worn by any hero, this one included, has to be taken off first.
    require(card.wearer.empty(), ALREADY_WORN);
    // All checks precede the first change, so a refusal leaves the worn cards as they were.
    checkSlot(turn, hero, turn.tables.row("skills", card.modelId), request.slot);
    // Empties the slot before the new card is assigned to it; afterwards the loop would find the
    // new card there and put it away too.
    for (Card& occupant : turn.player.cards) {
        if (occupant.wearer == hero.uid && occupant.slot == request.slot)
            putAway(occupant);
    }
    card.wearer = hero.uid;
    card.slot = request.slot;
}

void takeOff(Turn& turn, const protocol::TakeOffCard& request)
{
    Card& card = turn.card(request.cardUid);
    require(!card.wearer.empty(), NOT_WORN);
    putAway(card);
}

} // namespace

void addWearing(Rules& rules)
{
    rules.on(wear);
    rules.on(takeOff);
}

} // namespace tessarune::server
