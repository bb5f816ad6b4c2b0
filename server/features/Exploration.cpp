// Exploring: a charge buys silver and experience, and now and then something special.

#include "protocol/exploration.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

using protocol::FindKind;

// Spends charges on silver, experience and a weighted random find. No timer refills them: every
// use first works out from the stored time how many have come back since. Exploring then takes
// one, tells the client the outcome and pays it, while buying adds charges for gold. The new count
// is sent after both.
constexpr int OPENING_LEVEL = 5;
constexpr int CAP = 32;
constexpr int REFILL_SECONDS = 6 * 60;
constexpr int PRICE_STEP = 40;
constexpr int BOUGHT = 20;
constexpr double CRITICAL_CHANCE = 0.15;
// Repeats act as weights: of eight entries four are 2, two are 3, and 5 and 10 have one each.
constexpr int MULTIPLIERS[] = {2, 2, 2, 2, 3, 3, 5, 10};

struct Charges {
    static constexpr char KEY[] = "exploration";
    // Can exceed the cap through purchases; refilling then rests until it has dropped below.
    int left = CAP;
    /// When the refill under way began; of no meaning at or above the cap.
    std::int64_t since = 0;
    int purchasesToday = 0;
    void fields(auto& io) { io(left, since, purchasesToday); }
};

Charges& refilled(Turn& turn)
{
    Charges& charges = turn.state<Charges>();
    const std::int64_t now = turn.realm.now();
    // Keeps the start from lying in the future if the clock has gone back, which would make the
    // refills negative.
    charges.since = std::min(charges.since, now);
    const std::int64_t refills = (now - charges.since) / REFILL_SECONDS;
    if (charges.left < CAP)
        charges.left = static_cast<int>(std::min<std::int64_t>(CAP, charges.left + refills));
    // Time towards the next charge is kept: with 10 left and 800 seconds gone, two refills make 12
    // and the remaining 80 seconds still count. At the cap the start moves along with the clock,
    // so the first charge spent begins a full wait.
    charges.since = charges.left >= CAP ? now : charges.since + refills * REFILL_SECONDS;
    return charges;
}

void sendCharges(Turn& turn)
{
    const Charges& charges = refilled(turn);
    const auto waited = static_cast<int>(turn.realm.now() - charges.since);
    turn.reply(protocol::ExploreCharges{charges.left, charges.left < CAP ? REFILL_SECONDS - waited : 0,
                                        charges.purchasesToday});
}

/// A row of "explorefind" by its weight; one of them is the usual nothing.
const Row& drawFind(Turn& turn)
{
    const Table& finds = turn.tables["explorefind"];
    int total = 0;
    for (const Row& find : finds)
        total += find.integer("weight");
    // With weights 50, 30 and 20, a ticket of 60 drops to 10 and then below zero, which picks the
    // second row. The ticket never exceeds the total, so a row is always found, and one of weight
    // 0 is never drawn.
    int ticket = turn.random.between(1, total);
    return *std::ranges::find_if(
        finds, [&ticket](const Row& find) { return (ticket -= find.integer("weight")) <= 0; });
}

void grantFind(Turn& turn, const protocol::ExploreOutcome& find)
{
    switch (find.oType) {
    case FindKind::Gold:
        return turn.gain(Currency::Gold, find.oNum);
    case FindKind::Silver:
        return turn.gain(Currency::Silver, find.oNum);
    case FindKind::Reputation:
        return turn.gain(Currency::Reputation, find.oNum);
    case FindKind::LingQi:
        return turn.gain(Currency::LingQi, find.oNum);
    case FindKind::BlueSouls:
        return turn.gainSouls(2, find.oNum);
    case FindKind::PurpleSouls:
        return turn.gainSouls(3, find.oNum);
    case FindKind::Card:
        turn.gainCard(find.oValue, find.oNum);
        return;
    case FindKind::Fragment:
        return turn.gainChips(find.oValue, find.oNum);
    case FindKind::Hero:
        turn.gainHero(find.oValue);
        return;
    default:
        return;
    }
}

void explore(Turn& turn)
{
    turn.requireLevel(OPENING_LEVEL);
    require(refilled(turn).left-- > 0, errors::NO_TRIES_LEFT);

    // Read before experience is gained, so a level reached by this very exploration doesn't raise
    // its own reward.
    const int level = turn.player.level();
    const int critical = turn.random.chance(CRITICAL_CHANCE) ? turn.random.pick(MULTIPLIERS) : 0;
    const Row& find = drawFind(turn);
    // At level 10 this gives 600 silver and 75 experience, or 1800 and 225 with a multiplier of 3.
    // A multiplier of 0 means no critical and counts as 1; the find itself is not multiplied.
    const protocol::ExploreOutcome outcome{.baoji = critical,
                                           .yb = (200 + 40 * level) * std::max(1, critical),
                                           .exp =
                                               (10 + 4 * level + level * level / 4) * std::max(1, critical),
                                           .oType = static_cast<FindKind>(find.integer("kind")),
                                           .oNum = find.integer("num"),
                                           .oValue = find.integer("itemId")};
    turn.send(outcome);
    turn.gain(Currency::Silver, outcome.yb);
    turn.gainExp(outcome.exp);
    grantFind(turn, outcome);
    sendCharges(turn);
}

void buy(Turn& turn)
{
    turn.requireLevel(OPENING_LEVEL);
    Charges& charges = refilled(turn);
    // The price rises with each purchase of the day: 40, 80, then 120 gold.
    turn.pay(Currency::Gold, std::int64_t{PRICE_STEP} * ++charges.purchasesToday);
    // Not held to the cap: buying at 32 gives 52.
    charges.left += BOUGHT;
    turn.reply(protocol::ExploreChargesBought{.count = BOUGHT});
    sendCharges(turn);
}

} // namespace

void addExploration(Rules& rules)
{
    rules.on(protocol::AskExploreCharges::code, sendCharges);
    rules.on(protocol::Explore::code, explore);
    rules.on(protocol::BuyExploreCharges::code, buy);
    rules.ready.add(sendCharges);
    rules.newDay.add([](Turn& turn) {
        // Only those who bought something are told, as for the others nothing has changed.
        if (std::exchange(turn.state<Charges>().purchasesToday, 0) > 0)
            sendCharges(turn);
    });
}

} // namespace tessarune::server
