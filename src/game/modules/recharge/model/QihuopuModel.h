#pragma once

#include "core/utils/HashMap.h"
#include "game/modules/recharge/model/ShopItemVo.h"

#include <cstdint>

namespace tessarune {

/// The rare-goods shop (qihuopu): what is on offer, and when that changes.
class QihuopuModel {
public:
    /// The price in gold of a refresh without a token.
    static constexpr int REFRESH_YUANBO = 10;

    QihuopuModel();

    /// Puts these rows of "qihuopu" on offer; an unknown id is skipped.
    void resetShowItem(const std::vector<int>& ids);
    /// Any row of the table, on offer or not; none for an unknown id.
    std::optional<ShopItemVo> getItemVo(int id) const;
    const std::vector<ShopItemVo>& itemList() const { return itemList_; }

    /// Until the next refresh, cut toward zero: first below 0 a full second after it is due.
    std::int64_t secondsLeft() const;

    /// `millis()` when the offers arrived, and the seconds from then to the next refresh.
    std::int64_t receiveTimer = 0;
    int remainTime = 7200;

private:
    HashMap<std::string, ShopItemVo> templateMap_;
    std::vector<ShopItemVo> itemList_;
};

} // namespace tessarune
