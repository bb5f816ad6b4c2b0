#pragma once

#include "game/global/ui/ScrollPanel.h"
#include "game/modules/recharge/model/ShopItemVo.h"

namespace tessarune {

class Icon;
struct GoodsLook;
struct GoodsPrice;

/// One offer in a grid of goods. A tap raises `events::TRIGGERED`.
class ShopItem : public Node {
public:
    ShopItem();

    /// Shows an offer of the timed sale.
    void reset(const ShopItemVo& vo);
    /// Shows one of the rare goods.
    void showQihuoItem(const ShopItemVo& vo);
    const ShopItemVo& getItemVo() const { return offer_; }
    void setSelected(bool selected);

private:
    void show(const ShopItemVo& offer, const GoodsLook& look, const GoodsPrice& price);

    ShopItemVo offer_;
    Icon* background_ = nullptr;
    Node* content_ = nullptr;
};

/// Offers in two columns, one of them selected.
class GoodsGrid : public ScrollPanel {
public:
    /// An offer has been selected.
    static constexpr Event<ShopItemVo> SELECT{"select"};

    GoodsGrid(double width, double height) : ScrollPanel(VERTICAL_ONLY, width, height) {}

    /// Makes a cell for each offer, filled by `fill`, and selects the first.
    void rebuild(const std::vector<ShopItemVo>& offers, void (ShopItem::*fill)(const ShopItemVo&));

private:
    void select(const ShopItem& chosen);

    std::vector<ShopItem*> cells_;
};

} // namespace tessarune
