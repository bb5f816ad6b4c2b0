#pragma once

#include <string>

namespace tessarune {

/// One offer of the shop: a timed sale or one of the rare goods.
struct ShopItemVo {
    /// The kinds of goods beyond the currencies and souls, which are 0 to 9.
    static constexpr int TYPE_CARD = 10;
    static constexpr int TYPE_CHARM = 11;
    static constexpr int TYPE_CHIP = 12;

    /// The server's id of a timed sale, or the row of "qihuopu".
    std::string uid;
    int type = 0;
    int num = 0;
    /// After the discount.
    int price = 0;
    /// Timed sale: 1 gold, 2 points, 3 silver. Rare goods: 2 gold, anything else silver.
    int priceType = 0;
    /// Never sent; 0.
    int value = 0;
    /// Rare goods only.
    std::string name;
    /// Never sent; 0.
    int pos = 0;
    int quailty = 0;
    /// The model of a card or of a fragment.
    int param1 = 0;
    int param2 = 0;
    /// 0 no discount, 1 down to half price, 2 below half price.
    int saleType = 0;
    int originPrice = 0;
    /// 1 while it is not on sale.
    int state = 0;
    /// Never sent; false.
    bool isSpecialSliver = false;
    /// Rare goods: the card model that is sold.
    int modelId = 0;
};

} // namespace tessarune
