/*
 * Keeps the client's picture of its player up to date by comparing the player with a Mirror, the
 * record of what the client was last told. `sendWholePlayer` fills the mirror and sends everything
 * at login; later `Turn::sync` sends the differences and then runs the synced rules. The sync
 * steps update the mirror as they send, so one can be called alone in the middle of a turn without
 * its message being repeated at the end. With no mirror for the player they send nothing.
 */
#include "server/world/Mirror.h"

#include "platform/formats/Json.h"
#include "protocol/cards.h"
#include "protocol/counters.h"
#include "protocol/formation.h"
#include "protocol/general.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

using enum Currency;

constexpr int HOME_SCENE = 1;

protocol::Currencies currencies(const Player& player)
{
    return {player[Silver], player[Gold], player[Reputation], player[Points]};
}

protocol::SoulCounts soulCounts(const Player& player)
{
    return {player.souls};
}

protocol::CardEntry cardEntry(const Card& card)
{
    // One member carries either the count or the slot: a stack of 5 sends 5, and a card without a
    // count sends its slot. A card that nobody wears is sent with NO_OWNER instead of an empty
    // text.
    return {card.uid,        card.wearer.empty() ? protocol::NO_OWNER : card.wearer,
            card.modelId,    card.count > 0 ? card.count : card.slot,
            card.expOrGrade, card.strengthLevel};
}

protocol::CardList cardList(const Player& player)
{
    protocol::CardList list;
    std::ranges::transform(player.cards, std::back_inserter(list.cards), cardEntry);
    return list;
}

protocol::MainRoleChanged mainRoleChanged(const Player& player, const protocol::HeroBlock& block)
{
    return {.uid = player.uid,
            .name = player.name,
            .sex = block.sex,
            .job = block.job,
            .level = block.level,
            .exp = block.exp,
            .silver = player[Silver],
            .gold = player[Gold],
            .sceneId = HOME_SCENE,
            .combat = block.combat,
            .grade = block.grade};
}

protocol::RoleInfo roleInfo(Turn& turn)
{
    const Player& player = turn.player;
    const protocol::HeroBlock block = heroBlock(turn.tables, player, player.main());
    protocol::RoleInfo role{.hasRole = true,
                            .uid = player.uid,
                            .name = player.name,
                            .sex = block.sex,
                            .leaderId = block.modelId,
                            .level = block.level,
                            .exp = block.exp,
                            .silver = player[Silver],
                            .gold = player[Gold],
                            .reputation = player[Reputation],
                            .stamina = player[Stamina],
                            .sceneId = HOME_SCENE,
                            .combat = block.combat,
                            .defaultSkill = block.defaultSkill,
                            .grade = block.grade,
                            .camp = turn.tables.row("role", block.modelId).integer("camp"),
                            .claimedLevelAwards = "0",
                            .drawOneHeroPrice = prices::DRAW_ONE_HERO,
                            .drawTenHeroPrice = prices::DRAW_TEN_HEROES,
                            .summonPrice = prices::SUMMON};
    // The features get the message last, when the members above are already set.
    turn.realm.rules().roleInfo.run(turn, role);
    return role;
}

std::map<std::string, int> placesOf(const Player& player)
{
    // Being keyed by uid, two line-ups compare equal whatever order their heroes are listed in.
    std::map<std::string, int> places;
    for (const Hero* hero : player.lineUp())
        places[hero->uid] = hero->place;
    return places;
}

void sendHeroCardsQuietly(Turn& turn, const std::vector<protocol::HeroCardCount>& counts)
{
    // The message holds the first count apart from the rest, so it cannot express an empty list,
    // and `front` needs at least one element.
    if (!counts.empty())
        turn.send(protocol::HeroCardCounts{counts.front(), {counts.begin() + 1, counts.end()}});
}

void sendCardChanges(Turn& turn, const Card& before, const Card& now)
{
    const protocol::CardEntry entry = cardEntry(now);
    // A card that was both altered and moved gets both messages. The count is not compared,
    // because `syncCards` passes only cards whose count stayed the same.
    if (before.modelId != now.modelId || before.expOrGrade != now.expOrGrade ||
        before.strengthLevel != now.strengthLevel)
        turn.send(protocol::CardChanged{now.uid, now.modelId, now.expOrGrade, now.strengthLevel});
    if (before.wearer != now.wearer || before.slot != now.slot)
        turn.send(protocol::CardMoved{now.uid, entry.owner, entry.pos});
}

void sendHero(Turn& turn, Mirror& mirror, const Hero& hero)
{
    const protocol::HeroBlock block = heroBlock(turn.tables, turn.player, hero);
    const protocol::Body bytes = protocol::encode(block);
    // Comparing encoded blocks means that only a change the client would see is sent. The lookup
    // creates an empty entry for a new hero, so empty bytes mean the client has not heard of it.
    const protocol::Body before = std::exchange(mirror.heroBlocks[hero.uid], bytes);
    if (before.empty()) {
        turn.send(protocol::HeroAdded{block});
        turn.send(protocol::ElementItemsChanged{elementItems(turn.tables, hero)});
    } else if (before != bytes && turn.player.isMain(hero)) {
        // This message carries the money too, and would otherwise swallow its gain lines.
        turn.syncPurse();
        turn.send(mainRoleChanged(turn.player, block));
    } else if (before != bytes) {
        turn.send(protocol::HeroChanged{block});
    }
}

void sendLevels(Turn& turn, const Player& told)
{
    const Player& player = turn.player;
    protocol::LevelsChanged levels{player.level(), player.main().exp};
    bool anyChanged = false;
    for (const Hero& hero : player.heroes) {
        const Hero* before = told.findHero(hero.uid);
        // A hero the client did not know before is skipped, since HeroAdded has already given its
        // level and experience.
        if (!before || (before->level == hero.level && before->exp == hero.exp))
            continue;
        // The main hero's figures are in the message from the start, so a change in them only has
        // to cause the sending, with no entry in the list.
        anyChanged = true;
        if (!player.isMain(hero))
            levels.heroes.push_back({hero.uid, hero.level, hero.exp});
    }
    if (anyChanged)
        turn.send(levels);
}

} // namespace

void sendWholePlayer(Turn& turn)
{
    const Player& player = turn.player;
    // The pointer is used unchecked, so the client must be attached before this is called.
    Mirror& mirror = *turn.realm.mirrorOf(player.uid);
    // Everything is marked as told, but `heroBlocks` and `places` start out empty: the loop below
    // fills the first, and `syncFormation` sees a difference in the second and sends the
    // formation.
    mirror = {.told = player, .measuredHeroes = player.heroes, .measuredCards = player.cards};

    protocol::HeroList heroes;
    protocol::ElementItemList elements;
    for (const Hero& hero : player.heroes) {
        const protocol::HeroBlock block = heroBlock(turn.tables, player, hero);
        // The main hero's block is recorded too, although the list leaves it out because RoleInfo
        // describes it. Without it the next sync would announce the main hero as newly added.
        mirror.heroBlocks[hero.uid] = protocol::encode(block);
        if (!player.isMain(hero))
            heroes.heroes.push_back(block);
        std::ranges::copy(elementItems(turn.tables, hero), std::back_inserter(elements.items));
    }

    turn.send(roleInfo(turn));
    turn.send(heroes);
    turn.send(elements);
    turn.send(cardList(player));
    // With nothing marked as told, every count above 0 differs and is sent, and the quiet form
    // keeps them from being reported as gains.
    mirror.told.heroCards.clear();
    turn.syncHeroCards(true);
    turn.syncFormation();
    turn.send(protocol::SpiritEnergy{player[LingQi]});
    turn.send(currencies(player));
    turn.send(soulCounts(player));
}

void Turn::sync()
{
    const Mirror* mirror = realm.viewMirrorOf(player.uid);
    // An equal `told` is not enough. `syncCards` alone updates `told.cards` without measuring the
    // heroes again, and `syncHeroes` alone updates `told.heroes` without sending the formation;
    // the other two comparisons catch these cases.
    if (!mirror || (mirror->told == player && mirror->measuredCards == player.cards &&
                    mirror->places == placesOf(player)))
        return;
    syncPurse();
    syncCards();
    syncHeroCards();
    syncHeroes();
    syncFormation();
    syncSouls();

    // The steps above have already updated their parts of `told`, so `before` has the new purse,
    // cards, heroes and souls, and differs from the player only in the other members.
    const Player before = std::exchange(realm.mirrorOf(player.uid)->told, player);
    realm.rules().synced.run(*this, before);
}

void Turn::syncPurse()
{
    Mirror* mirror = realm.mirrorOf(player.uid);
    if (!mirror)
        return;
    const Player& told = mirror->told;
    // Silver, gold, reputation and points share one message, so a change in any of them sends all
    // four. Stamina and LingQi have messages of their own.
    if (protocol::encode(currencies(told)) != protocol::encode(currencies(player)))
        send(currencies(player));
    if (told[Stamina] != player[Stamina])
        send(protocol::Stamina{player[Stamina]});
    if (told[LingQi] != player[LingQi])
        send(protocol::SpiritEnergy{player[LingQi]});
    mirror->told.purse = player.purse;
}

// New cards arrive only in the whole list, which redraws no screen; the other messages do.
void Turn::syncCards()
{
    Mirror* mirror = realm.mirrorOf(player.uid);
    if (!mirror || mirror->told.cards == player.cards)
        return;
    const std::vector<Card> told = std::exchange(mirror->told.cards, player.cards);
    // The keys and pointers refer into `player.cards`, which must not change before the last
    // message below is sent.
    std::map<std::string_view, const Card*> held;
    for (const Card& card : player.cards)
        held[card.uid] = &card;

    protocol::CardsRemoved removed;
    protocol::ItemCounts counts;
    std::vector<std::pair<const Card*, const Card*>> changed;
    for (const Card& before : told) {
        // Extracting each known card leaves in `held` just those that are new to the client.
        const auto entry = held.extract(before.uid);
        const int count = entry ? entry.mapped()->count : 0;
        // A count change comes first, so a stack of 3 that is used up is sent as a count of 0 and
        // not as a removal. Only cards that had no count reach the removal branch.
        if (count != before.count)
            counts.items.push_back({before.uid, count});
        else if (!entry)
            removed.uids.push_back(before.uid);
        else if (*entry.mapped() != before)
            changed.emplace_back(&before, entry.mapped());
    }
    // New stacks are in the whole list as well, but are repeated here because a count message
    // redraws the screen.
    for (const auto& [uid, gained] : held) {
        if (gained->count > 0)
            counts.items.push_back({gained->uid, gained->count});
    }

    // The list goes first, so that the counts of new stacks refer to cards the client already has.
    if (!held.empty())
        send(cardList(player));
    if (!removed.uids.empty())
        send(removed);
    if (!counts.items.empty())
        send(counts);
    for (const auto& [before, now] : changed)
        sendCardChanges(*this, *before, *now);
}

void Turn::syncHeroes()
{
    Mirror* mirror = realm.mirrorOf(player.uid);
    // A hero's figures depend on its cards as well as on the heroes, so a change in either calls
    // for measuring again.
    if (!mirror || (mirror->measuredHeroes == player.heroes && mirror->measuredCards == player.cards))
        return;
    for (const Hero& hero : mirror->told.heroes) {
        // The erase succeeds once for each hero, so a removal is not told twice.
        if (!player.findHero(hero.uid) && mirror->heroBlocks.erase(hero.uid) > 0)
            send(protocol::HeroRemoved{hero.uid});
    }
    // All heroes are measured, since a change to one can make or break another's bond. `sendHero`
    // stays silent for those whose block is the same.
    for (const Hero& hero : player.heroes)
        sendHero(*this, *mirror, hero);
    // This needs the old levels, so it must run before `told.heroes` is overwritten.
    sendLevels(*this, mirror->told);
    mirror->told.heroes = mirror->measuredHeroes = player.heroes;
    mirror->measuredCards = player.cards;
}

void Turn::syncHeroCards(bool quietly)
{
    Mirror* mirror = realm.mirrorOf(player.uid);
    if (!mirror)
        return;
    std::map<int, int> told = std::exchange(mirror->told.heroCards, player.heroCards);
    std::map<int, int> now = player.heroCards;
    // A model that is gone from the player's map gets a count of 0, so that its disappearance is
    // sent too.
    for (const auto& [modelId, count] : told)
        now.try_emplace(modelId, 0);

    std::vector<protocol::HeroCardCount> quiet;
    Json risen = Json::object();
    for (const auto& [modelId, count] : now) {
        // Going from 2 to 3 is a gain and is sent as the new total 3, not as 1; going from 3 to 1
        // goes into the quiet list. A model not told before counts as 0.
        if (count > told[modelId] && !quietly)
            risen.set(std::to_string(modelId), count);
        else if (count != told[modelId])
            quiet.push_back({modelId, count});
    }
    sendHeroCardsQuietly(*this, quiet);
    if (risen.size() > 0)
        send(protocol::KeyValueProps{.heroCards = risen.dump()});
}

void Turn::syncSouls()
{
    Mirror* mirror = realm.mirrorOf(player.uid);
    // The exchange returns the old souls while storing the new ones, so the comparison and the
    // update are one step.
    if (mirror && std::exchange(mirror->told.souls, player.souls) != player.souls)
        send(soulCounts(player));
}

void Turn::syncFormation()
{
    Mirror* mirror = realm.mirrorOf(player.uid);
    if (!mirror || mirror->places == placesOf(player))
        return;
    mirror->places = placesOf(player);
    protocol::Formation formation;
    // The whole line-up is sent rather than the differences, so a hero that left it is simply
    // absent.
    for (const auto& [uid, place] : mirror->places)
        formation.places.push_back({uid, place});
    send(formation);
}

} // namespace tessarune::server
