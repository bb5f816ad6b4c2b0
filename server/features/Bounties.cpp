// The bounty orders: one board for the whole realm, renewed every half hour.

#include "protocol/tasks.h"
#include "server/features/Arena.h"
#include "server/features/Rewards.h"
#include "server/features/Stages.h"
#include "server/world/Turn.h"

#include <fmt/format.h>

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr Refusal ORDER_GONE{941};
constexpr Refusal ORDER_TAKEN{942};
constexpr Refusal STAGE_NOT_PASSED{943};

constexpr int SLOT_SECONDS = 30 * 60;
constexpr int ORDERS_PER_SLOT = 6;
constexpr int ACCEPTS_A_DAY = 5;
/// In the column "subType1"; every other order is a fight in the arena.
constexpr int WIN_A_STAGE = 2;

struct Order {
    std::string uid;
    /// A row of "xuanshangling".
    int kind = 0;
    /// Empty while it is on offer.
    std::string owner;
    void fields(auto& io) { io(uid, kind, owner); }
};

struct Board {
    static constexpr char KEY[] = "bounties";
    std::int64_t slot = 0;
    int day = 0;
    std::vector<Order> orders;
    void fields(auto& io) { io(slot, day, orders); }
};

struct Accepts {
    static constexpr char KEY[] = "bounty accepts";
    int today = 0;
    void fields(auto& io) { io(today); }
};

protocol::BountyOwner ownerOf(Realm& realm, const Order& order)
{
    if (order.owner.empty())
        return {.uid = "0", .name = {}};
    const Player& owner = realm.player(order.owner);
    return {owner.uid, owner.name, owner.level()};
}

/// Different kinds, drawn by their weights.
std::vector<int> drawKinds(Realm& realm)
{
    std::vector<int> lots;
    for (const Row& row : realm.tables()["xuanshangling"])
        lots.insert(lots.end(), row.integer("probability"), row.id());
    std::vector<int> kinds;
    while (std::ssize(kinds) < ORDERS_PER_SLOT && !lots.empty()) {
        kinds.push_back(realm.random().pick(lots));
        std::erase(lots, kinds.back());
    }
    return kinds;
}

/// The board of the present slot. What a real player has taken stays until it is done or the day ends.
Board& currentBoard(Realm& realm)
{
    Board& board = realm.edit<Board>();
    const std::int64_t slot = realm.now() / SLOT_SECONDS;
    if (std::exchange(board.slot, slot) == slot)
        return board;

    const int today = realm.localTime().dayNumber();
    const bool sameDay = std::exchange(board.day, today) == today;
    for (const Order& order : std::exchange(board.orders, {})) {
        if (sameDay && !order.owner.empty() && !realm.player(order.owner).simulated)
            board.orders.push_back(order);
        else // A client adds each offer to what it holds, and drops only what it is told to.
            realm.broadcast(
                protocol::BountyChanged{order.uid, order.kind, protocol::BountyChanged::GONE, {}});
    }

    for (const int kind : drawKinds(realm))
        board.orders.push_back({fmt::format("{}-{}", slot, kind), kind, {}});
    // One of the simulated players is always quicker.
    std::vector<const Player*> rivals = realm.simulatedPlayers();
    board.orders.back().owner = realm.random().pick(rivals)->uid;
    return board;
}

void tellOffer(Turn& turn)
{
    protocol::BountyOffer offer;
    offer.refreshSeconds = static_cast<int>(SLOT_SECONDS - turn.realm.now() % SLOT_SECONDS);
    offer.acceptsLeft = ACCEPTS_A_DAY - turn.state<Accepts>().today;
    for (const Order& order : currentBoard(turn.realm).orders)
        offer.orders.push_back({order.uid, order.kind, 0, ownerOf(turn.realm, order)});
    turn.send(offer);
}

void accept(Turn& turn, const protocol::AcceptBounty& request)
{
    std::vector<Order>& orders = currentBoard(turn.realm).orders;
    const auto order = std::ranges::find(orders, request.uid, &Order::uid);
    require(order != orders.end(), ORDER_GONE);
    require(order->owner.empty(), ORDER_TAKEN);
    const Row& kind = turn.tables.row("xuanshangling", order->kind);
    turn.requireLevel(kind.integer("level"));
    require(kind.integer("subType1") != WIN_A_STAGE || hasPassedStage(turn, kind.integer("arg1")),
            STAGE_NOT_PASSED);
    const int taken = ++turn.state<Accepts>().today;
    require(taken <= ACCEPTS_A_DAY, errors::NO_TRIES_LEFT);

    order->owner = turn.player.uid;
    turn.send(protocol::BountyAccepted{ACCEPTS_A_DAY - taken, order->uid});
    turn.realm.broadcast(protocol::BountyChanged{order->uid, order->kind, protocol::BountyChanged::UPDATED,
                                                 ownerOf(turn.realm, *order)});
}

bool fulfils(const Deed& deed, const Row& kind)
{
    if (kind.integer("subType1") == WIN_A_STAGE)
        return deed.kind == STAGE_WON && deed.subject == kind.integer("arg1");
    return deed.kind == ARENA_FOUGHT;
}

/// One deed finishes at most one order.
void onDeed(Turn& turn, const Deed& deed)
{
    for (const Order& order : turn.realm.read<Board>().orders) {
        if (order.owner != turn.player.uid)
            continue;
        const Row& kind = turn.tables.row("xuanshangling", order.kind);
        if (!fulfils(deed, kind))
            continue;
        const protocol::BountyLeft finished{order.uid};
        std::erase_if(turn.realm.edit<Board>().orders,
                      [&](const Order& other) { return other.uid == finished.uid; });
        turn.realm.broadcast(finished);
        return grantTaskReward(turn, kind);
    }
}

} // namespace

void addBounties(Rules& rules)
{
    rules.on(accept);
    rules.on(protocol::AskBounties::code, tellOffer);
    rules.deeds.add(onDeed);
    rules.newDay.add([](Turn& turn) { turn.state<Accepts>() = {}; });
}

} // namespace tessarune::server
