// The money tree turns gold into silver, fifty times a day at a rising price.

#include "protocol/welfare.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

constexpr int FIRST_LEVEL = 10;

struct Shakes {
    static constexpr char KEY[] = "money tree";
    int today = 0;
    void fields(auto& io) { io(today); }
};

void tell(Turn& turn)
{
    turn.reply(protocol::MoneyTreeShakes{turn.state<Shakes>().today});
}

void shake(Turn& turn)
{
    turn.requireLevel(FIRST_LEVEL);
    // The count is raised before the lookup, so the day's first shake uses the row with key 1. The
    // table sets the daily limit: when it has no row for the new count, need() refuses with
    // NO_TRIES_LEFT.
    const Row* price = turn.tables["moneytreegold"].find(++turn.state<Shakes>().today);
    turn.pay(Currency::Gold, need(price, errors::NO_TRIES_LEFT).integer("gold"));
    turn.gain(Currency::Silver, turn.tables.row("moneytree", turn.player.level()).integer("money"));
    tell(turn);
}

} // namespace

void addMoneyTree(Rules& rules)
{
    rules.on(protocol::ShakeMoneyTree::code, shake);
    rules.ready.add(tell);
    rules.newDay.add([](Turn& turn) {
        // Resets the count and reports it only if it was above zero, as nothing changes for the
        // others.
        if (std::exchange(turn.state<Shakes>().today, 0) > 0)
            tell(turn);
    });
}

} // namespace tessarune::server
