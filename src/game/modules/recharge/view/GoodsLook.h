#pragma once

#include "platform/display/Node.h"

namespace tessarune {

struct ShopItemVo;

/// The picture and the name of an offer.
struct GoodsLook {
    static GoodsLook ofSale(const ShopItemVo& offer);
    static GoodsLook ofRareGoods(const ShopItemVo& offer);

    /// Never null: goods without a picture get an empty one.
    std::shared_ptr<Node> picture;
    /// Markup.
    std::string name;
};

} // namespace tessarune
