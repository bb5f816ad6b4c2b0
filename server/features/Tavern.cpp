// The tavern's offer and recruiting, and the souls that are bought there and absorbed by heroes.

#include "protocol/tavern.h"
#include "platform/formats/Convert.h"
#include "protocol/shop.h"
#include "server/features/News.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr Refusal NOT_ON_OFFER{1001};
constexpr Refusal NO_SOULS{1002};
constexpr Refusal AT_MASTERS_LEVEL{1003};

// The heroes in one offer are all different, because each draw leaves out those already picked.
constexpr std::size_t OFFER_SIZE = 5;
constexpr int SECONDS_PER_OFFER = 7200;
/// Below this level every visit brings a new offer.
constexpr int SETTLED_LEVEL = 10;
constexpr int REFRESH_TOKEN = 30014;
constexpr int SOUL_EXP_CONFIG = 100;

// A row of the draw: heroes of `quality` take part once the player has reached `fromLevel`, each
// with `weight` lots.
struct Rarity {
    int quality;
    int fromLevel;
    /// Of each hero of that quality.
    int weight;
};
// The weight counts per hero, so the odds of a quality also depend on how many heroes it has. With
// 10 heroes of quality 3 and 5 of quality 4 at level 20, there are 60 + 15 = 75 lots, and each
// quality 4 hero has 3 of them.
constexpr Rarity RARITIES[] = {{3, 1, 6}, {4, 20, 3}, {5, 30, 1}};
constexpr int NEWSWORTHY_QUALITY = 5;

struct Tavern {
    static constexpr char KEY[] = "tavern";
    std::vector<int> offer;
    std::int64_t refreshAt = 0;
    void fields(auto& io) { io(offer, refreshAt); }
};

/// One that is not on offer yet.
int drawHero(Turn& turn, const std::vector<int>& offer)
{
    // Each hero's id is entered as many times as its weight, so an even pick from the list is a
    // weighted one.
    std::vector<int> lots;
    for (const Rarity& rarity : RARITIES) {
        for (const Row* hero : turn.tables.where("heros", "quality", rarity.quality)) {
            if (turn.player.level() >= rarity.fromLevel && std::ranges::count(offer, hero->id()) == 0)
                lots.insert(lots.end(), rarity.weight, hero->id());
        }
    }
    require(!lots.empty(), errors::INTERNAL);
    return turn.random.pick(lots);
}

void renewOffer(Turn& turn)
{
    Tavern& tavern = turn.state<Tavern>();
    // Assigning a whole new record also empties the old offer, which lets the loop below fill it
    // from nothing.
    tavern = {.refreshAt = turn.realm.now() + SECONDS_PER_OFFER};
    while (tavern.offer.size() < OFFER_SIZE)
        tavern.offer.push_back(drawHero(turn, tavern.offer));
}

// An offer that is due is renewed first, so the seconds are above 0; else the client would keep asking.
void sendOffer(Turn& turn)
{
    // This is a reference to the stored record, so the reply below sees the offer and the time
    // that `renewOffer` has just written.
    const Tavern& tavern = turn.state<Tavern>();
    const std::int64_t now = turn.realm.now();
    if (tavern.refreshAt <= now)
        renewOffer(turn);
    turn.reply(
        protocol::TavernOffer{tavern.offer, turn.player.souls, static_cast<int>(tavern.refreshAt - now)});
}

void refresh(Turn& turn, const protocol::RefreshTavern& request)
{
    const bool paid = request.mode == protocol::RefreshTavern::PAID;
    // A paid refresh uses up a token if the player has one, and costs gold only without one.
    if (paid && turn.player.countOf(REFRESH_TOKEN) > 0)
        turn.takeItems(REFRESH_TOKEN);
    else if (paid)
        turn.pay(Currency::Gold, protocol::RefreshTavern::GOLD_PRICE);
    // An unpaid request from level 10 on changes nothing and just gets the present offer again. A
    // renewal also restarts the two hours.
    if (paid || turn.player.level() < SETTLED_LEVEL)
        renewOffer(turn);
    sendOffer(turn);
}

void recruit(Turn& turn, const protocol::Recruit& request)
{
    std::vector<int>& offer = turn.state<Tavern>().offer;
    const auto seat = std::ranges::find(offer, request.modelId);
    require(seat != offer.end(), NOT_ON_OFFER);

    const Row& hero = turn.tables.row("heros", request.modelId);
    turn.pay(Currency::Reputation, hero.integer("recruitValue"));
    // The recruited hero still holds its seat while the replacement is drawn, so it cannot come
    // straight back into the offer. `sendOffer` has to come after that, since it may replace the
    // whole offer that `seat` points into.
    turn.gainHero(hero.id());
    *seat = drawHero(turn, offer);
    sendOffer(turn);
    if (hero.integer("quality") >= NEWSWORTHY_QUALITY)
        broadcastNotice(turn.realm, turn.player, protocol::NoticeType::HeroRecruited, {hero.id()});
}

void buySouls(Turn& turn, const protocol::BuySouls& request)
{
    const auto& prices = protocol::BuySouls::PRICES;
    // `draw` counts from 1 and serves both as the place in the price list and as the kind of soul
    // that is gained.
    require(request.draw >= 1 && request.draw <= std::ssize(prices) && request.times == 1,
            errors::NOT_ALLOWED);
    turn.pay(Currency::Silver, prices.at(request.draw - 1));
    const int count = turn.random.between(3, 8);
    turn.gainSouls(request.draw, count);
    turn.reply(protocol::SoulsDrawn{{{.pos = 1, .type = request.draw, .num = count}}});
}

// The setting is a list of "kind:exp" entries. With "1:50|2:200", kind 2 is worth 200, and a kind
// that is not listed is worth 0.
std::int64_t expOfSoul(const Tables& tables, int kind)
{
    for (const std::string& entry :
         splitList(tables.row("commonconfig", SOUL_EXP_CONFIG).text("arg1"), "|")) {
        if (toInt(part(entry, ":", 0)) == kind)
            return toInt(part(entry, ":", 1));
    }
    return 0;
}

void absorb(Turn& turn, const protocol::AbsorbSouls& request)
{
    // The count must be positive, because a negative one would pass the check on `held` and add
    // souls. The check on the kind, which counts from 1, keeps the index below in range.
    require(request.kind >= 1 && request.kind <= std::ssize(turn.player.souls) && request.count > 0,
            errors::NOT_ALLOWED);
    Hero& hero = turn.hero(request.heroUid);
    require(hero.level < turn.player.level(), AT_MASTERS_LEVEL);
    int& held = turn.player.souls.at(request.kind - 1);
    require(held >= request.count, NO_SOULS);
    held -= request.count;
    // The experience per soul is a 64-bit number, so the product is worked out in 64 bits as well.
    turn.gainExp(hero, expOfSoul(turn.tables, request.kind) * request.count);
}

} // namespace

void addTavern(Rules& rules)
{
    rules.on(protocol::AskTavern::code, sendOffer);
    rules.on(refresh);
    rules.on(recruit);
    rules.on(buySouls);
    rules.on(absorb);
}

} // namespace tessarune::server
