/*
 * Lays out the bodies of the shop's requests and messages; the one calculation here is the price
 * of a sale offer. A struct with a `code` is a body of its own, while `SaleOffer` and
 * `SoulsDrawn::Entry` travel inside lists. The order in `fields` is the wire order for reading and
 * writing alike, so moving a member changes the format on both sides. `TimedSale` brings the
 * offers, and a purchase sends back just a uid, without a price.
 */
#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// The shop: hero draws, the timed sale and the rare goods (qihuopu).
namespace tessarune::protocol {

struct DrawHero {
    static constexpr MessageCode code{ClientToServerMsg::M2421_DRAW_HERO};
    static constexpr std::int32_t ONE_HERO = 4;
    static constexpr std::int32_t TEN_HEROES = 5;
    std::int32_t camp{};
    std::int32_t star{};
    void fields(auto& io) { io(camp, star); }
};

struct HeroesDrawn {
    static constexpr MessageCode code{4421};
    std::vector<std::int32_t> modelIds;
    void fields(auto& io) { io(modelIds); }
};

struct SoulsDrawn {
    static constexpr MessageCode code{4009};
    struct Entry {
        std::int32_t pos{};
        std::int32_t type{};
        std::int32_t num{};
        void fields(auto& io) { io(pos, type, num); }
    };
    std::vector<Entry> souls;
    void fields(auto& io) { io(souls); }
};

struct SaleOffer {
    /// The offer that `SilverBoxState` puts on and off sale.
    static constexpr char SILVER_BOX[] = "BaiwanSliverBox";
    static constexpr std::int32_t ON_SALE = 0;
    static constexpr std::int32_t OFF_SALE = 1;
    std::string uid;
    std::int32_t type{};
    std::int32_t num{};
    std::int32_t param1{};
    std::int32_t param2{};
    std::int32_t priceType{};
    std::int32_t price{};
    // Starts as 0, which is `ON_SALE`, so an offer has to be taken off sale explicitly.
    std::int32_t state{};
    /// The percentage of the price that is to be paid.
    std::int32_t discount{100};
    void fields(auto& io) { io(uid, type, num, param1, param2, priceType, price, state, discount); }

    /// The quotient comes first and is inexact, so 29% of 100 is 28. Both sides must round alike.
    std::int32_t priceToPay() const
    {
        // A discount above 100 counts as 100, so it cannot raise the price.
        if (discount >= 100)
            return price;
        // Multiplying by a double keeps a large price from overflowing 32 bits, and the cast drops
        // the fraction: 99 at 50% is 49.5 and becomes 49.
        return discount <= 0 ? 0 : static_cast<std::int32_t>(price * (discount / 100.0));
    }
};

struct TimedSale {
    static constexpr MessageCode code{4570};
    std::vector<SaleOffer> offers;
    void fields(auto& io) { io(offers); }
};

struct BuySaleOffer {
    static constexpr MessageCode code{ClientToServerMsg::SEND_BUY_SHOP_ITEM};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

struct SaleOfferBought {
    static constexpr MessageCode code{4571};
    std::string uid;
    std::int32_t unused{};
    void fields(auto& io) { io(uid, unused); }
};

struct SilverBoxState {
    static constexpr MessageCode code{4140};
    bool canBuy{};
    std::int32_t staminaPurchasesToday{};
    // `canBuy` takes one byte here, which makes the body 5 bytes long; wrapped in `intFlag` it
    // would be 8.
    void fields(auto& io) { io(canBuy, staminaPurchasesToday); }
};

using AskRareGoods = Empty<ClientToServerMsg::CG_2705_GET_QIHUOPU_INFO>;

struct RefreshRareGoods {
    static constexpr MessageCode code{ClientToServerMsg::CG_2706_REFRESH_QIHUOPU};
    static constexpr std::int32_t TIMED = 1;
    static constexpr std::int32_t PAID = 2;
    // Starts as 0, which is neither `TIMED` nor `PAID`, so a sender has to set it.
    std::int32_t mode{};
    void fields(auto& io) { io(mode); }
};

struct RareGoods {
    static constexpr MessageCode code{4706};
    /// Rows of "qihuopu".
    std::vector<std::int32_t> offerIds;
    std::int32_t secondsToRefresh{};
    void fields(auto& io) { io(offerIds, secondsToRefresh); }
};

struct BuyRareGoods {
    static constexpr MessageCode code{ClientToServerMsg::CG_2707_BUY_ITEM_QIHUOPU};
    std::int32_t offerId{};
    void fields(auto& io) { io(offerId); }
};

struct RareGoodsBought {
    static constexpr MessageCode code{4707};
    std::int32_t offerId{};
    void fields(auto& io) { io(offerId); }
};

} // namespace tessarune::protocol
