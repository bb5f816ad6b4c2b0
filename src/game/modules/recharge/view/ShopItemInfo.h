#pragma once

#include "game/modules/recharge/model/ShopItemVo.h"
#include "platform/display/Node.h"

namespace tessarune {

class TextField;
class YuanbaoTiao;
struct GoodsDescription;
struct GoodsLook;
struct GoodsPrice;

/// The details of the selected offer, with its buy button.
class GoodsInfo : public Node {
public:
    static constexpr Size SIZE{410, 446};

protected:
    /// The timed sale describes its goods in plain text, the rare goods in markup.
    GoodsInfo(double rowWidth, bool isDescriptionMarkup);

    void present(const ShopItemVo& offer, const GoodsLook& look, const GoodsDescription& description);

    virtual GoodsPrice priceOf(const ShopItemVo& offer) const = 0;
    virtual void order(const ShopItemVo& offer) const = 0;

private:
    void buy();

    double rowWidth_;
    std::optional<ShopItemVo> offer_;
    Node* heading_ = nullptr;
    TextField* kind_ = nullptr;
    TextField* description_ = nullptr;
    YuanbaoTiao* price_ = nullptr;
};

/// The details of an offer of the timed sale.
class ShopItemInfo : public GoodsInfo {
public:
    ShopItemInfo();

    void show(const ShopItemVo& vo);

protected:
    GoodsPrice priceOf(const ShopItemVo& offer) const override;
    void order(const ShopItemVo& offer) const override;
};

/// The details of one of the rare goods.
class QihuoItemInfo : public GoodsInfo {
public:
    QihuoItemInfo();

    void show(const ShopItemVo& vo);

protected:
    GoodsPrice priceOf(const ShopItemVo& offer) const override;
    void order(const ShopItemVo& offer) const override;
};

} // namespace tessarune
