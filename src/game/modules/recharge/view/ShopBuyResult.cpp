/*
 * Takes the look of the bought offer by the rule for its kind, and passes its picture and name on
 * to presentOne().
 */
#include "game/modules/recharge/view/ShopBuyResult.h"

#include "game/modules/recharge/view/GoodsLook.h"

namespace tessarune {

void ShopBuyResult::setup(const ShopItemVo& shopItem)
{
    const GoodsLook look = GoodsLook::ofSale(shopItem);
    presentOne(look.picture, look.name);
}

void ShopBuyResult::setupByQihuo(const ShopItemVo& shopItem)
{
    const GoodsLook look = GoodsLook::ofRareGoods(shopItem);
    presentOne(look.picture, look.name);
}

} // namespace tessarune
