// Selling fate cards, and decomposing equipment, heroes and spare hero cards.

#include "protocol/cards.h"
#include "protocol/workshop.h"
#include "server/features/cards/Cards.h"
#include "server/world/Rules.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

using protocol::DecomposeYield;
using protocol::HeroToDecompose;

constexpr Refusal HERO_IN_LINE_UP{1108};

/// As many as the screen lets the player select.
constexpr std::size_t MAX_AT_ONCE = 12;
constexpr int SILVER_PER_LEVEL = 200;

/// The column "source" of the table "decompose".
enum class Source { Hero = 1, Equipment };

/// Adds the yield of `copies` of a quality: every grade has taken one more copy to reach.
void addYield(DecomposeYield& yield, const Turn& turn, Source source, int quality, int copies, int level)
{
    // Looks up the row for this source and quality; the enum's number is the value compared with
    // the column, so the enumerators must keep theirs.
    const Row& row =
        need(turn.tables.find("decompose", "source", static_cast<int>(source), "quality", quality),
             errors::NOT_FOUND);
    // Copies multiply the row's silver but not the share for levels, and level 1 adds nothing.
    // With 100 silver in the row, 3 copies and level 5, this adds 100 * 3 + 4 * 200 = 1100.
    yield.silver += row.integer("silver") * copies + (level - 1) * SILVER_PER_LEVEL;
    yield.reputation += row.integer("reputation") * copies;
    const int itemId = row.integer("itemId");
    // An item id of 0 stands for a row without an item; its silver and reputation are already
    // counted by now.
    if (itemId == 0)
        return;
    // Keeps one entry for each item model: yields of 2 and then 3 of the same item end as a single
    // entry of 5.
    const auto same = std::ranges::find(yield.items, itemId, &protocol::YieldItem::modelId);
    if (same == yield.items.end())
        yield.items.push_back({itemId, row.integer("itemNum") * copies});
    else
        same->num += row.integer("itemNum") * copies;
}

void handOver(Turn& turn, const DecomposeYield& yield)
{
    // Pays out the summed yield and replies with that same object, so the reply matches what was
    // gained.
    turn.gain(Currency::Silver, yield.silver);
    turn.gain(Currency::Reputation, yield.reputation);
    for (const auto& [modelId, num] : yield.items)
        turn.gainCard(modelId, num);
    turn.reply(yield);
}

void sell(Turn& turn, const protocol::SellCards& request)
{
    require(!request.uids.empty() && request.uids.size() <= MAX_AT_ONCE, errors::NOT_ALLOWED);
    // Filled by the first piece of equipment. A sale of other cards alone leaves it empty, and
    // then no yield is sent.
    std::optional<DecomposeYield> yield;
    for (const std::string& uid : request.uids) {
        // A copy rather than a reference, because the grade and the strength level are still read
        // after the card has been removed.
        const Card card = turn.card(uid);
        const Row& model = turn.tables.row("skills", card.modelId);
        require(card.count == 0, errors::NOT_ALLOWED);
        turn.removeCard(uid);
        if (CardKind{model.integer("cardType")} == CardKind::Equipment)
            addYield(yield ? *yield : yield.emplace(), turn, Source::Equipment, model.integer("quality"),
                     card.expOrGrade + 1, card.strengthLevel);
        else
            turn.gain(Currency::Silver, model.integer("shopValue"));
    }
    if (yield)
        handOver(turn, *yield);
}

int heroQuality(const Turn& turn, int modelId)
{
    constexpr int FIRST_HERO_MODEL = 1010;
    constexpr int LEADER_QUALITY = 5;
    // Models below 1010 get the fixed quality 5 without a look-up in the table: 1009 gives 5,
    // while 1010 is read from its row.
    return modelId < FIRST_HERO_MODEL ? LEADER_QUALITY : turn.tables.row("heros", modelId).integer("quality");
}

/// What the hero wore stays with the player.
void dismiss(Turn& turn, const std::string& uid, DecomposeYield& yield)
{
    const Hero& hero = turn.hero(uid);
    // The main hero and heroes with a place other than 0 are refused before anything changes.
    require(!turn.player.isMain(hero) && hero.place == 0, HERO_IN_LINE_UP);
    // A hero of grade 0 counts as one copy. This has to come before the hero is erased below,
    // since it reads the hero through a reference.
    addYield(yield, turn, Source::Hero, heroQuality(turn, hero.modelId), hero.grade + 1, hero.level);
    for (Card& card : turn.player.cards) {
        if (card.wearer == uid) {
            // Otherwise these cards would name a wearer who no longer exists, and `wear` refuses a
            // card that has a wearer.
            card.wearer.clear();
            card.slot = 0;
        }
    }
    // `uid` must not refer to the erased hero's own string; the caller passes the one in the
    // request.
    std::erase_if(turn.player.heroes, [&uid](const Hero& each) { return each.uid == uid; });
}

void spendSpareCard(Turn& turn, int modelId, DecomposeYield& yield)
{
    const auto spare = turn.player.heroCards.find(modelId);
    require(spare != turn.player.heroCards.end() && spare->second > 0, errors::NO_ITEM);
    // The entry goes with its last card, so no count of 0 is left behind.
    if (--spare->second == 0)
        turn.player.heroCards.erase(spare);
    // A spare card is one copy at level 1: the plain yield of the row, with no silver for levels.
    addYield(yield, turn, Source::Hero, heroQuality(turn, modelId), 1, 1);
}

void decomposeHeroes(Turn& turn, const protocol::DecomposeHeroes& request)
{
    require(!request.entries.empty() && request.entries.size() <= MAX_AT_ONCE, errors::NOT_ALLOWED);
    // Shared by all entries, so that equal items merge across heroes and the player gets a single
    // reply.
    DecomposeYield yield;
    for (const HeroToDecompose& entry : request.entries) {
        // Every type other than HERO is taken as a spare card.
        if (entry.type == HeroToDecompose::HERO)
            dismiss(turn, entry.uid, yield);
        else
            spendSpareCard(turn, entry.modelId, yield);
    }
    handOver(turn, yield);
}

} // namespace

void addDecomposing(Rules& rules)
{
    rules.on(sell);
    rules.on(decomposeHeroes);
}

} // namespace tessarune::server
