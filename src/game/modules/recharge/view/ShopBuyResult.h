#pragma once

#include "game/modules/reward/view/RewardOverlay.h"

namespace tessarune {

struct ShopItemVo;

/// Presents the goods that have just been bought.
class ShopBuyResult : public RewardOverlay {
public:
    /// For an offer of the timed sale.
    void setup(const ShopItemVo& shopItem);
    /// For one of the rare goods.
    void setupByQihuo(const ShopItemVo& shopItem);
};

} // namespace tessarune
