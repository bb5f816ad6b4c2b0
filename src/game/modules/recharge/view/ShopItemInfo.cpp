/*
 * Shows the selected offer in full and handles its purchase. GoodsInfo holds the shared layout,
 * the current offer and the check of the price; the two subclasses supply the look, the
 * description, the price rule and the message to send. show() passes through present(), which
 * stores the offer that a later tap on the button buys. Ordering only sends a request, and changes
 * nothing on the pane.
 */
#include "game/modules/recharge/view/ShopItemInfo.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/ScaleButton.h"
#include "game/global/ui/YuanbaoTiao.h"
#include "game/modules/recharge/model/GoodsRules.h"
#include "game/modules/recharge/view/GoodsLook.h"
#include "game/modules/skill/view/SkillCard.h"
#include "platform/formats/Convert.h"
#include "protocol/shop.h"

namespace tessarune {

namespace {

constexpr Point CARD_AT{38, 14};
constexpr Point ICON_AT{37, 40};
constexpr double NAME_GAP = 10;
constexpr double LABEL_X = 38;
constexpr double VALUE_X = 112;
constexpr double KIND_TOP = 172;
constexpr double DESCRIPTION_TOP = 208;
constexpr double DESCRIPTION_HEIGHT = 80;
constexpr double PRICE_TOP = 292;
constexpr double LIMIT_TOP = 332;
constexpr double ROW_HEIGHT = 37;
constexpr Rect BUY{228, 366, 160, 68};
constexpr double SALE_ROW_WIDTH = 222;
constexpr double RARE_ROW_WIDTH = 256;

constexpr TextOptions LABEL{.color = GameDefaultTheme::COLOR_GOLD, .hAlign = HAlign::Left};
constexpr TextOptions VALUE{.color = GameDefaultTheme::YELLOW_NORMAL, .hAlign = HAlign::Left};

} // namespace

GoodsInfo::GoodsInfo(double rowWidth, bool isDescriptionMarkup) : rowWidth_(rowWidth)
{
    add<Icon>("iten_Info_di");
    heading_ = &add();
    createTf(*this, {LABEL_X, KIND_TOP, 74, ROW_HEIGHT}, "类别：", LABEL);
    kind_ = &createTf(*this, {VALUE_X, KIND_TOP, rowWidth, ROW_HEIGHT}, "", {.hAlign = HAlign::Left});
    createTf(*this, {LABEL_X, DESCRIPTION_TOP, 74, DESCRIPTION_HEIGHT}, "描述：", LABEL);
    TextOptions value = VALUE;
    // Only the description differs in this flag, so a copy of the shared constant is altered.
    value.isHtml = isDescriptionMarkup;
    description_ = &createTf(*this, {VALUE_X, DESCRIPTION_TOP, 240, DESCRIPTION_HEIGHT}, "", value);
    createTf(*this, {LABEL_X, PRICE_TOP, 74, ROW_HEIGHT}, "价格：", LABEL);
    price_ = &place<YuanbaoTiao>({VALUE_X, PRICE_TOP});

    auto& button = place<ScaleButton>(BUY.origin(), "btn_buy", BUY.width, BUY.height, "购买");
    button.label().setFilter(GameDefaultTheme::DropShadowFilters);
    button.onTriggered(*this, [this] { buy(); });
}

void GoodsInfo::present(const ShopItemVo& offer, const GoodsLook& look, const GoodsDescription& description)
{
    // Kept as a copy because buy() runs later, on a tap, when the caller's offer may be gone.
    offer_ = offer;
    heading_->disposeChildren();
    const bool isCard = dynamic_cast<const SkillCard*>(look.picture.get()) != nullptr;
    heading_->addChild(look.picture).setPosition(isCard ? CARD_AT : ICON_AT);
    // The picture must already be in position, as its x counts here. An icon 80 wide at x 37 puts
    // the name at 127 and leaves it 410 - 127 - 20 = 263. A card counts with its fixed width
    // instead of its measured one.
    const double nameX =
        look.picture->x() + (isCard ? SkillCard::CARD_WIDHT : look.picture->width()) + NAME_GAP;
    createTf(*heading_, {nameX, 52, SIZE.width - nameX - 20, 64}, look.name,
             {.size = 26, .hAlign = HAlign::Left});

    kind_->setText(description.kind);
    description_->setText(description.text);
    // priceOf() is pure virtual in this class, so present() must not be called from the GoodsInfo
    // constructor.
    const GoodsPrice price = priceOf(offer);
    price_->update(price.amount, rowWidth_, ROW_HEIGHT, price.icon);
}

void GoodsInfo::buy()
{
    // Until the first present() there is no offer, and a tap does nothing.
    if (!offer_)
        return;
    // The price is worked out again at the tap, not kept from present(). Holding exactly the
    // amount is enough; anything less shows the shortage tip and sends nothing.
    if (const GoodsPrice price = priceOf(*offer_); price.held < price.amount)
        return simpleTip(price.shortage);
    order(*offer_);
}

ShopItemInfo::ShopItemInfo() : GoodsInfo(SALE_ROW_WIDTH, false)
{
    createTf(*this, {LABEL_X, LIMIT_TOP, 330, 32}, "限制：每天只能购买一次", LABEL);
}

void ShopItemInfo::show(const ShopItemVo& vo)
{
    present(vo, GoodsLook::ofSale(vo), GoodsDescription::ofSale(vo));
}

GoodsPrice ShopItemInfo::priceOf(const ShopItemVo& offer) const
{
    return GoodsPrice::ofSale(offer);
}

void ShopItemInfo::order(const ShopItemVo& offer) const
{
    connection().send(protocol::BuySaleOffer{offer.uid});
}

QihuoItemInfo::QihuoItemInfo() : GoodsInfo(RARE_ROW_WIDTH, true) {}

void QihuoItemInfo::show(const ShopItemVo& vo)
{
    present(vo, GoodsLook::ofRareGoods(vo), GoodsDescription::ofRareGoods(vo));
}

GoodsPrice QihuoItemInfo::priceOf(const ShopItemVo& offer) const
{
    return GoodsPrice::ofRareGoods(offer);
}

void QihuoItemInfo::order(const ShopItemVo& offer) const
{
    // This message takes the uid as an integer, whereas the timed sale sends it unconverted.
    connection().send(protocol::BuyRareGoods{toInt(offer.uid)});
}

} // namespace tessarune
