#include "server/features/Stamina.h"

#include "protocol/ClientToServerMsg.h"
#include "protocol/counters.h"
#include "server/world/Turn.h"

namespace tessarune::server {
namespace {

/// Time refills stamina up to this; purchases and gifts may go beyond it.
constexpr int CAP = 100;
constexpr int REFILL = 5;
constexpr int REFILL_SECONDS = 30 * 60;
constexpr int BOUGHT = 50;
constexpr int FIRST_PRICE = 20;
constexpr int PRICE_STEP = 40;

struct StaminaRecord {
    static constexpr char KEY[] = "stamina";
    int purchasesToday = 0;
    /// When the refill under way began; 0 while stamina is full.
    std::int64_t refillSince = 0;
    void fields(auto& io) { io(purchasesToday, refillSince); }
};

void refill(Turn& turn)
{
    const std::int64_t now = turn.realm.now();
    const std::int64_t stored = turn.realm.readOf<StaminaRecord>(turn.player.uid).refillSince;
    std::int64_t since = stored == 0 ? now : std::min(stored, now);
    const std::int64_t refills = (now - since) / REFILL_SECONDS;
    const std::int64_t room = CAP - turn.player[Currency::Stamina];
    if (refills > 0 && room > 0)
        turn.gain(Currency::Stamina, std::min(room, refills * REFILL));

    since = turn.player[Currency::Stamina] >= CAP ? 0 : since + refills * REFILL_SECONDS;
    if (since != stored)
        turn.state<StaminaRecord>().refillSince = since;
}

void buy(Turn& turn)
{
    const int earlier = turn.state<StaminaRecord>().purchasesToday++;
    turn.pay(Currency::Gold, earlier == 0 ? FIRST_PRICE : PRICE_STEP * earlier);
    turn.gain(Currency::Stamina, BOUGHT);
    turn.reply(protocol::StaminaBought{.amount = BOUGHT});
    turn.announce({STAMINA_BOUGHT});
}

} // namespace

int staminaPurchasesToday(Turn& turn)
{
    return turn.realm.readOf<StaminaRecord>(turn.player.uid).purchasesToday;
}

void addStamina(Rules& rules)
{
    rules.on(ClientToServerMsg::BUY_TILI, buy);
    rules.newDay.add([](Turn& turn) { turn.state<StaminaRecord>().purchasesToday = 0; });
    rules.playerTick.add(refill);
    // A player who leaves right after spending must not lose the time away.
    rules.loggedOut.add(refill);
    rules.ready.add(refill);
}

} // namespace tessarune::server
