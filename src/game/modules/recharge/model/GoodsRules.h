#pragma once

#include "game/modules/recharge/model/ShopItemVo.h"

namespace tessarune {

/// What an offer costs, in the currency that its list's "priceType" names.
struct GoodsPrice {
    static GoodsPrice ofSale(const ShopItemVo& offer);
    static GoodsPrice ofRareGoods(const ShopItemVo& offer);

    int amount = 0;
    /// What the player has of that currency now.
    int held = 0;
    std::string icon;
    /// The tip for a player who has too little.
    std::string shortage;
};

/// The "类别：" and "描述：" lines of an offer's details; either may be empty.
struct GoodsDescription {
    static GoodsDescription ofSale(const ShopItemVo& offer);
    static GoodsDescription ofRareGoods(const ShopItemVo& offer);

    std::string kind;
    std::string text;
};

} // namespace tessarune
