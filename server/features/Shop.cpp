// The shop: hero draws, the day's timed sale, and the rare goods that change every two hours.

#include "protocol/shop.h"
#include "server/features/News.h"
#include "server/features/Stamina.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

using protocol::DrawHero;
using protocol::SaleOffer;

constexpr Refusal BOUGHT_TODAY{1221};
constexpr Refusal NOT_ON_OFFER{1222};

// Hero draws.

constexpr int TOP_QUALITY = 5;
constexpr double TOP_QUALITY_CHANCE = 0.15;
constexpr int HEROES_OF_A_BIG_DRAW = 10;

// Either kind of draw sets it, so a player who starts with ten heroes has no first draw left for
// drawOne().
struct Draws {
    static constexpr char KEY[] = "hero draws";
    bool hasDrawn = false;
    void fields(auto& io) { io(hasDrawn); }
};

/// With `isNewOnly`, one that the player does not have yet, while the camp has any.
int pickHero(Turn& turn, int camp, bool isSurelyTop, bool isNewOnly = false)
{
    // A sure top draw skips the roll. Any other has a 15% chance of quality 5 and otherwise aims
    // for 4.
    const int quality = isSurelyTop || turn.random.chance(TOP_QUALITY_CHANCE) ? TOP_QUALITY : TOP_QUALITY - 1;
    std::vector<const Row*> heroes = turn.tables.where("heros", "camp", camp);
    require(!heroes.empty(), errors::NOT_FOUND);
    std::vector<const Row*> unowned = heroes;
    std::erase_if(unowned,
                  [&](const Row* hero) { return turn.player.findHeroByModel(hero->id()) != nullptr; });
    // When the player owns the whole camp, the full list stays and a hero they already have is
    // drawn.
    if (isNewOnly && !unowned.empty())
        heroes = std::move(unowned);
    std::vector<const Row*> ofQuality = heroes;
    std::erase_if(ofQuality, [quality](const Row* hero) { return hero->integer("quality") != quality; });
    // A camp may have no hero of the wanted quality, or none left among the new ones. The pick
    // then falls back on the whole list, so the wanted quality, even a sure top one, is not
    // guaranteed.
    return turn.random.pick(ofQuality.empty() ? heroes : ofQuality)->id();
}

void gainDrawnHero(Turn& turn, int modelId)
{
    if (turn.gainHero(modelId) && turn.tables.row("heros", modelId).integer("quality") == TOP_QUALITY)
        broadcastNotice(turn.realm, turn.player, protocol::NoticeType::HeroObtained, {modelId});
}

void drawOne(Turn& turn, int camp, bool isFirstDraw)
{
    turn.pay(Currency::Gold, prices::DRAW_ONE_HERO);
    // The tutorial promises a new hero, and goes on to advance one, which takes a spare card of it.
    const bool isTutorialDraw = isFirstDraw && !turn.realm.isVeteran();
    const int drawn = pickHero(turn, camp, false, isTutorialDraw);
    // Has to be asked before the hero is gained, since afterwards the player always has it. The
    // spare card below is given only for a hero that was new.
    const bool isNew = !turn.player.findHeroByModel(drawn);
    gainDrawnHero(turn, drawn);
    if (isTutorialDraw && isNew)
        turn.gainHero(drawn);
}

void drawTen(Turn& turn, int camp)
{
    turn.pay(Currency::Gold, prices::DRAW_TEN_HEROES);
    protocol::HeroesDrawn drawn;
    // The first pick is the sure top one, and the shuffle below hides which it was. All ten are
    // picked before any is gained, and one hero can come up several times.
    for (int index = 0; index < HEROES_OF_A_BIG_DRAW; ++index)
        drawn.modelIds.push_back(pickHero(turn, camp, index == 0));
    turn.random.shuffle(drawn.modelIds);
    for (const int modelId : drawn.modelIds)
        gainDrawnHero(turn, modelId);
    turn.reply(drawn);
}

void draw(Turn& turn, const DrawHero& request)
{
    // Checked before the first draw is marked as used, so a request with an unknown `star` does
    // not spend it.
    require(request.star == DrawHero::ONE_HERO || request.star == DrawHero::TEN_HEROES, errors::NOT_FOUND);
    const bool isFirstDraw = !std::exchange(turn.state<Draws>().hasDrawn, true);
    if (request.star == DrawHero::ONE_HERO)
        drawOne(turn, request.camp, isFirstDraw);
    else
        drawTen(turn, request.camp);
}

// The timed sale.

struct Sale {
    static constexpr char KEY[] = "timed sale";
    // Keys of the "timedsale" rows bought since the last new day, and of the silver box, which
    // tellSilverBox() looks up here too.
    std::set<std::string> boughtToday;
    void fields(auto& io) { io(boughtToday); }
};

SaleOffer offerOf(Turn& turn, const Row& row)
{
    const bool isBought = turn.state<Sale>().boughtToday.contains(row.key());
    return {.uid = row.key(),
            .type = row.integer("type"),
            .num = row.integer("num"),
            .param1 = row.integer("param1"),
            .priceType = row.integer("priceType"),
            .price = row.integer("price"),
            .state = isBought ? SaleOffer::OFF_SALE : SaleOffer::ON_SALE,
            .discount = row.integer("discount")};
}

void tellSilverBox(Turn& turn)
{
    const bool canBuy = !turn.state<Sale>().boughtToday.contains(SaleOffer::SILVER_BOX);
    turn.send(protocol::SilverBoxState{canBuy, staminaPurchasesToday(turn)});
}

void tellSale(Turn& turn)
{
    protocol::TimedSale sale;
    for (const Row& row : turn.tables["timedsale"])
        sale.offers.push_back(offerOf(turn, row));
    turn.send(sale);
    tellSilverBox(turn);
}

void deliver(Turn& turn, const SaleOffer& offer)
{
    // The numbers of the table's "type" column, which has gaps: souls run from 6 to 9, a card is
    // 10 and a chip 12.
    enum Goods {
        SILVER = 2,
        REPUTATION,
        GREEN_SOULS = 6,
        BLUE_SOULS,
        PURPLE_SOULS,
        ORANGE_SOULS,
        CARD,
        CHIP = 12
    };
    switch (offer.type) {
    case SILVER:
        return turn.gain(Currency::Silver, offer.num);
    case REPUTATION:
        return turn.gain(Currency::Reputation, offer.num);
    case GREEN_SOULS:
    case BLUE_SOULS:
    case PURPLE_SOULS:
    case ORANGE_SOULS:
        // Turns the four soul types into the kinds 1 to 4: orange, type 9, becomes 9 - 6 + 1 = 4.
        // This relies on the four staying next to each other in the enum.
        return turn.gainSouls(offer.type - GREEN_SOULS + 1, offer.num);
    case CARD:
        turn.gainCard(offer.param1, offer.num);
        return;
    case CHIP:
        return turn.gainChips(offer.param1, offer.num);
    default:
        throw NOT_ON_OFFER;
    }
}

void buyOffer(Turn& turn, const protocol::BuySaleOffer& request)
{
    constexpr std::array CURRENCIES{Currency::Gold, Currency::Points, Currency::Silver};
    const SaleOffer offer = offerOf(turn, need(turn.tables["timedsale"].find(request.uid), NOT_ON_OFFER));
    // The insertion fails if the key is already there, which makes each offer one purchase a day.
    // It comes before the payment, so a repeated request is refused without a charge.
    require(turn.state<Sale>().boughtToday.insert(offer.uid).second, BOUGHT_TODAY);
    // Price types count from 1 and the array from 0: 1 is gold, 2 points and 3 silver. Any other
    // number makes at() throw.
    turn.pay(CURRENCIES.at(offer.priceType - 1), offer.priceToPay());
    deliver(turn, offer);
    turn.reply(protocol::SaleOfferBought{.uid = offer.uid});
    // Sends the whole sale again, now with this offer marked as off sale.
    tellSale(turn);
}

// The rare goods.

constexpr std::size_t SHELF_SIZE = 6;
constexpr int SHELF_SECONDS = 2 * 60 * 60;
constexpr int REFRESH_TOKEN = 30014;
constexpr int REFRESH_GOLD = 10;
// The numbering differs from that of the timed sale, where 2 means points. Here 2 is gold and
// everything else is silver.
constexpr int PRICED_IN_GOLD = 2;

struct Shelf {
    static constexpr char KEY[] = "rare goods";
    std::vector<std::int32_t> offers;
    // Starts at 0, a moment long past, so the first look at the shelf stocks it.
    std::int64_t refreshAt = 0;
    void fields(auto& io) { io(offers, refreshAt); }
};

void restock(Turn& turn)
{
    // The two hours start again with every restocking, including one that the player has paid for.
    Shelf shelf{.offers = {}, .refreshAt = turn.realm.now() + SHELF_SECONDS};
    for (const Row& row : turn.tables["qihuopu"])
        shelf.offers.push_back(row.id());
    turn.random.shuffle(shelf.offers);
    // The first six of a shuffled list are a random choice without repeats. The smaller of the two
    // sizes is taken because resize() would fill up a short list with offers of id 0.
    shelf.offers.resize(std::min(SHELF_SIZE, shelf.offers.size()));
    turn.state<Shelf>() = shelf;
}

void tellShelf(Turn& turn)
{
    // Nothing restocks the shelf by itself when the time is up; it happens here, when the player
    // next looks.
    if (turn.realm.now() >= turn.state<Shelf>().refreshAt)
        restock(turn);
    const Shelf& shelf = turn.state<Shelf>();
    // The client gets the seconds left and not the moment: 7200 right after a restocking.
    turn.reply(
        protocol::RareGoods{shelf.offers, static_cast<std::int32_t>(shelf.refreshAt - turn.realm.now())});
}

void refreshShelf(Turn& turn, const protocol::RefreshRareGoods& request)
{
    // Any other mode is free and changes nothing here; tellShelf() then restocks only if the two
    // hours are over.
    if (request.mode == protocol::RefreshRareGoods::PAID) {
        if (turn.player.countOf(REFRESH_TOKEN) > 0)
            turn.takeItems(REFRESH_TOKEN);
        else
            turn.pay(Currency::Gold, REFRESH_GOLD);
        restock(turn);
    }
    tellShelf(turn);
}

void buyRareGoods(Turn& turn, const protocol::BuyRareGoods& request)
{
    // Removes the offer and checks that it was there in one step, so it can be bought once. Its
    // place stays empty until the next restocking.
    require(std::erase(turn.state<Shelf>().offers, request.offerId) > 0, NOT_ON_OFFER);
    const Row& row = turn.tables.row("qihuopu", request.offerId);
    turn.pay(row.integer("priceType") == PRICED_IN_GOLD ? Currency::Gold : Currency::Silver,
             row.integer("price"));
    turn.gainCard(row.integer("modelId"));
    turn.reply(protocol::RareGoodsBought{request.offerId});
    tellShelf(turn);
}

} // namespace

void addShop(Rules& rules)
{
    rules.on(draw);

    rules.on(buyOffer);
    rules.ready.add(tellSale);
    rules.newDay.add([](Turn& turn) {
        turn.state<Sale>() = {};
        tellSale(turn);
    });
    // The silver box message also carries the day's count of stamina purchases, so it is sent
    // again whenever that count changes.
    rules.deeds.add([](Turn& turn, const Deed& deed) {
        if (deed.kind == STAMINA_BOUGHT)
            tellSilverBox(turn);
    });

    rules.on(protocol::AskRareGoods::code, tellShelf);
    rules.on(refreshShelf);
    rules.on(buyRareGoods);
}

} // namespace tessarune::server
