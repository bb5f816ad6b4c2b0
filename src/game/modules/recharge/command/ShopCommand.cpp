/*
 * Turns shop messages into stored offers and notifications. A timed sale replaces the whole list
 * of offers, while news of the silver box changes only the state of matching entries; both then
 * ask the shop to redraw. Results of draws and purchases are not stored but travel inside their
 * notifications.
 */
#include "game/modules/recharge/command/ShopCommand.h"

#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/jiuguan/view/NewHeroEffect.h"
#include "game/modules/recharge/Notifications.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/roleinfo/Notifications.h"
#include "protocol/shop.h"

#include <algorithm>

namespace tessarune {

namespace {

using protocol::SaleOffer;

// From 100 up the type is 0, from 50 to 99 it is 1, and below 50 it is 2. So 80 gives 1 and 30
// gives 2.
int saleTypeOf(int discount)
{
    if (discount >= 100)
        return 0;
    return discount < 50 ? 2 : 1;
}

void onSale(const protocol::TimedSale& message)
{
    std::vector<ShopItemVo>& offers = dataProxy().chargeModel().shopItemArr;
    // This ends the life of the old offers, so no reference to one may be kept from one message to
    // the next.
    offers.clear();
    for (const SaleOffer& offer : message.offers) {
        // The price is the sum to pay, and originPrice the one before the discount. The name is
        // left empty here.
        offers.push_back({.uid = offer.uid,
                          .type = offer.type,
                          .num = offer.num,
                          .price = offer.priceToPay(),
                          .priceType = offer.priceType,
                          .name = {},
                          .param1 = offer.param1,
                          .param2 = offer.param2,
                          .saleType = saleTypeOf(offer.discount),
                          .originPrice = offer.price,
                          .state = offer.state});
    }
    sendNotification(recharge::UPDATE_SHOP);
}

void onBought(const protocol::SaleOfferBought& message)
{
    sendNotification(recharge::SHOP_ITEM_BUY_RESULT, message.uid);
}

void onSilverBox(const protocol::SilverBoxState& message)
{
    globals().tiliBuyNum = message.staminaPurchasesToday;
    // With no silver box on sale nothing changes here, yet the redraw is still sent.
    for (ShopItemVo& offer : dataProxy().chargeModel().shopItemArr) {
        if (offer.uid == SaleOffer::SILVER_BOX)
            offer.state = message.canBuy ? SaleOffer::ON_SALE : SaleOffer::OFF_SALE;
    }
    sendNotification(recharge::UPDATE_SHOP);
}

void onSouls(const protocol::SoulsDrawn& message)
{
    std::vector<DrawnSouls> souls;
    for (const protocol::SoulsDrawn::Entry& entry : message.souls) {
        // A repeated position overwrites its earlier entry but keeps that entry's place. Positions
        // 1, 2, 1 give two results: position 1 with the third entry's data, then position 2.
        const auto earlier = std::ranges::find(souls, entry.pos, &DrawnSouls::pos);
        (earlier == souls.end() ? souls.emplace_back() : *earlier) = {entry.pos, entry.type, entry.num};
    }
    sendNotification(recharge::SHOW_SOUL_RESULT, souls);
}

void onHeroes(const protocol::HeroesDrawn& message)
{
    // A draw of one hero, or of none, is not announced from here and leaves the pause as it is.
    if (message.modelIds.size() <= 1)
        return;
    sendNotification(roleinfo::NEW_TEN_HERO, message.modelIds);
    NewHeroEffect::setIsPause(false);
}

} // namespace

void ShopCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onSale, onBought, onSilverBox, onSouls, onHeroes);
}

} // namespace tessarune
