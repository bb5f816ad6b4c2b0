#pragma once

#include "core/utils/HashMap.h"
#include "game/modules/reward/model/ShengBingItemVo.h"

namespace tessarune {

/// The board of the card-flip lottery (shengbing, "divine weapons") as the server last sent it.
class ShengBingModel {
public:
    static constexpr int BAOKU_STATE_UNSTART = 1;
    static constexpr int BAOKU_STATE_DRAW_ING = 2;
    static constexpr int BAOKU_CARD_CLOSE = 0;
    static constexpr int BAOKU_CARD_GOT = 1;
    static constexpr int CARD_COUNT = 6;

    /// Replaces any card of the same key; no card is ever removed.
    void addCard(const ShengBingItemVo& card) { cards_.put(card.key, card); }
    /// None for a key that no message has named.
    std::optional<ShengBingItemVo> getCardVo(const std::string& key) const { return cards_.getValue(key); }
    const HashMap<std::string, ShengBingItemVo>& getCardMap() const { return cards_; }
    int getCardGotNum() const;

    /// 0 before the first message.
    int state = 0;

private:
    HashMap<std::string, ShengBingItemVo> cards_;
};

} // namespace tessarune
