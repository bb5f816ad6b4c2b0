#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class DrawCardPanel;
class GoodsGrid;
class QiHuoPuPanel;
class ShopItemInfo;
class YuanbaoTiao;
struct ShopItemVo;

/// The shop, with its tabs of hero draws, rare goods and the timed sale.
class ShopPanel : public BasePanel {
public:
    /// Fades in, and then shows the hero draws.
    void setup() override;

    void updateYuanbao();
    void updateJifen();
    /// Rebuilds the timed sale's grid.
    void updateItems();
    void showItemInfo(const ShopItemVo& vo);
    void resetQihuopuItems();

protected:
    std::string titleTextureStr() const override { return "zi_shangcheng"; }
    void initUi() override;
    Node& layer() const override;
    void disposeTexture() override;

private:
    enum Tab { DRAWS, RARE_GOODS, TIMED_SALE };

    void addTabStrip();
    void addTimedSale();
    void showTab(int position);
    template <class Panel>
    void attach(std::shared_ptr<Panel>& panel);

    YuanbaoTiao* gold_ = nullptr;
    YuanbaoTiao* points_ = nullptr;
    YuanbaoTiao* silver_ = nullptr;
    Node* content_ = nullptr;
    std::shared_ptr<DrawCardPanel> draws_;
    std::shared_ptr<QiHuoPuPanel> rareGoods_;
    Node* timedSale_ = nullptr;
    ShopItemInfo* details_ = nullptr;
    GoodsGrid* grid_ = nullptr;
    int position_ = DRAWS;
    bool isGridBuilt_ = false;
};

} // namespace tessarune
