// What topping up earns: the tiers of the running total, and the month card, which is bought with points.
// No store stands behind this server, so it never credits a top-up itself.

#include "platform/formats/Convert.h"
#include "protocol/recharge.h"
#include "protocol/welfare.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr Refusal TOTAL_TOO_LOW{1201};
constexpr Refusal HAS_MONTH_CARD{1202};
constexpr Refusal NO_MONTH_CARD{1203};

constexpr int VETERAN_TOTAL = 2000;
constexpr int MONTH_CARD_POINTS = 30;
constexpr int MONTH_CARD_DAYS = 30;
constexpr int MONTH_CARD_GOLD = 100;

// `claimed` holds the "chargeGold" amounts of the tiers, not the ids of their rows.
struct Tiers {
    static constexpr char KEY[] = "top-up tiers";
    std::vector<std::int32_t> claimed;
    void fields(auto& io) { io(claimed); }
};

// `daysLeft` goes down when the gold is taken, not when a day passes, so a day without a visit
// costs nothing. A card yields 30 takings of 100 gold, one a day at most.
struct MonthCard {
    static constexpr char KEY[] = "month card";
    int daysLeft = 0;
    bool takenToday = false;
    void fields(auto& io) { io(daysLeft, takenToday); }

    // On the day of the last taking no days are left, but the card still counts as owned. Until
    // the next day a second taking is therefore refused as already claimed, and a new card cannot
    // be bought.
    bool owned() const { return daysLeft > 0 || takenToday; }
};

void grantTier(Turn& turn, const Row& tier)
{
    // The values follow the column "rewardType", which counts from 1, so the order of the names
    // matters.
    enum Kind { BLUE_SOULS = 1, PURPLE_SOULS, ORANGE_SOULS, SILVER, GOLD, REPUTATION, LING_QI, CARD };
    // The amount, or the card's model, is the second field: "7|250" gives 250.
    const int value = toInt(part(tier.text("rewardArg0"), "|", 1));
    switch (const int kind = tier.integer("rewardType")) {
    case BLUE_SOULS:
    case PURPLE_SOULS:
    case ORANGE_SOULS:
        // Soul kinds lie one above the reward types: type 1 gives souls of kind 2, and type 3
        // gives kind 4.
        return turn.gainSouls(kind + 1, value);
    case SILVER:
        return turn.gain(Currency::Silver, value);
    case GOLD:
        return turn.gain(Currency::Gold, value);
    case REPUTATION:
        return turn.gain(Currency::Reputation, value);
    case LING_QI:
        return turn.gain(Currency::LingQi, value);
    case CARD:
        turn.gainCard(value);
    }
}

void tellTiers(Turn& turn)
{
    turn.reply(protocol::ClaimedTopUpTiers{turn.state<Tiers>().claimed});
}

void claimTier(Turn& turn, const protocol::ClaimTopUpTier& request)
{
    const auto& rows = turn.tables.where("chargeaccumulate", "chargeGold", request.chargeGold);
    std::vector<std::int32_t>& claimed = turn.state<Tiers>().claimed;
    // This comes before the reward is granted, as `rows.back()` needs at least one row.
    require(!rows.empty(), errors::NOT_FOUND);
    require(turn.player.totalTopUp >= request.chargeGold, TOTAL_TOO_LOW);
    require(std::ranges::count(claimed, request.chargeGold) == 0, errors::ALREADY_CLAIMED);
    claimed.push_back(request.chargeGold);
    // If several rows share the amount, the last one decides the reward.
    grantTier(turn, *rows.back());
    tellTiers(turn);
}

void tellTotal(Turn& turn)
{
    turn.reply(protocol::TopUpTotal{.gold = turn.player.totalTopUp});
}

void tellMonthCard(Turn& turn)
{
    const MonthCard& card = turn.state<MonthCard>();
    // The last value is true for a player without a card too; only the first one tells whether
    // there is a card.
    turn.reply(protocol::MonthCardInfo{card.owned(), card.daysLeft, !card.takenToday});
}

void buyMonthCard(Turn& turn)
{
    MonthCard& card = turn.state<MonthCard>();
    require(!card.owned(), HAS_MONTH_CARD);
    turn.pay(Currency::Points, MONTH_CARD_POINTS);
    // Setting the days loses none, because a card can be bought only when no days are left.
    card.daysLeft = MONTH_CARD_DAYS;
    tellMonthCard(turn);
}

void takeMonthCardGold(Turn& turn)
{
    MonthCard& card = turn.state<MonthCard>();
    require(card.owned(), NO_MONTH_CARD);
    // The flag is tested and set in one step. Past this line the card is owned and was not taken
    // today, so `daysLeft` is at least 1 and cannot drop below 0.
    require(!std::exchange(card.takenToday, true), errors::ALREADY_CLAIMED);
    --card.daysLeft;
    turn.gain(Currency::Gold, MONTH_CARD_GOLD);
    tellMonthCard(turn);
}

} // namespace

void addTopUp(Rules& rules)
{
    rules.on(protocol::AskStorePrices::code, [](Turn& turn) { turn.reply(protocol::StorePrices{}); });
    rules.on(protocol::CheckCarrierOrders::code,
             [](Turn& turn) { turn.reply(protocol::CarrierOrdersChecked{}); });
    // The request is accepted, but it changes nothing and gets no reply.
    rules.on(ClientToServerMsg::REQ_ND_ITEM_BUY, [](Turn&) {});

    rules.on(protocol::AskTopUpTotal::code, tellTotal);
    rules.on(claimTier);
    rules.on(protocol::AskMonthCard::code, tellMonthCard);
    rules.on(protocol::BuyMonthCard::code, buyMonthCard);
    rules.on(protocol::TakeMonthCardGold::code, takeMonthCardGold);

    // On a veteran realm a new role starts with a total of 2000, so every tier up to that amount
    // can be claimed at once.
    rules.roleCreated.add([](Turn& turn) {
        if (turn.realm.isVeteran())
            turn.player.totalTopUp = VETERAN_TOTAL;
    });
    rules.ready.add(tellTiers);
    // Only the welfare button asks for the total, but the other ways into that screen show it too.
    rules.ready.add(tellTotal);
    rules.newDay.add([](Turn& turn) { turn.state<MonthCard>().takenToday = false; });
}

} // namespace tessarune::server
