/*
 * Lays out the rare goods as a grid with a details pane, above a strip with the refresh countdown
 * and the refresh tokens. Selecting a cell in the grid raises SELECT, which fills the details. The
 * countdown renews itself on every frame, while the goods and the token count change only when
 * updateItems() and updateLingNum() are called.
 */
#include "game/modules/recharge/view/QiHuoPuPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/bag/model/BagModel.h"
#include "game/modules/recharge/model/QihuopuModel.h"
#include "game/modules/recharge/view/ShopItem.h"
#include "game/modules/recharge/view/ShopItemInfo.h"
#include "game/modules/recharge/view/ShopLayout.h"
#include "protocol/shop.h"

namespace tessarune {

namespace {

constexpr Rect STRIP{(shop::CONTENT.width - 560) / 2, shop::CONTENT.height + 10, 560, 70};
constexpr double LINE_HEIGHT = 29;
constexpr Point REFRESH_AT{shop::CONTENT.width - 180, shop::CONTENT.height + 14};

} // namespace

QiHuoPuPanel::QiHuoPuPanel()
{
    add<ScaleIcon>("panel_heidi", shop::CONTENT.width, shop::CONTENT.height);
    details_ = &place<QihuoItemInfo>(shop::DETAILS_AT);
    grid_ = &place<GoodsGrid>(shop::GRID.origin(), shop::GRID.width, shop::GRID.height);
    // Connected before any rebuild(), which selects the first offer itself and so fills the
    // details without a tap.
    grid_->on(GoodsGrid::SELECT, *this, [this](const ShopItemVo& offer) { details_->show(offer); });

    makeIconBtn(*this, REFRESH_AT, "btn_refresh",
                [] { connection().send(protocol::RefreshRareGoods{protocol::RefreshRareGoods::PAID}); });
    Node& strip = place<ScaleIcon>(STRIP.origin(), "di_zm_2", STRIP.width, STRIP.height);
    countdown_ = &createTf(strip, {10, 6, STRIP.width - 20, LINE_HEIGHT});
    tokens_ = &createTf(strip, {10, 6 + LINE_HEIGHT, STRIP.width - 20, LINE_HEIGHT});
    onFrame([this](double) { updateTimer(); });
}

void QiHuoPuPanel::updateItems()
{
    const std::vector<ShopItemVo>& offers = dataProxy().qihuopuModel().itemList();
    // An empty list selects nothing, so the details would go on showing the previous offer if they
    // were not hidden.
    details_->setVisible(!offers.empty());
    grid_->rebuild(offers, &ShopItem::showQihuoItem);
}

void QiHuoPuPanel::updateTimer()
{
    // A refresh time already past gives a negative number, which is held at zero until the model
    // has a new one.
    const std::int64_t left = std::max<std::int64_t>(dataProxy().qihuopuModel().secondsLeft(), 0);
    countdown_->setText("距离下次刷新：" + getFont(CommonUtil::parseTime(left), 22, "#ffff00"));
}

void QiHuoPuPanel::updateLingNum()
{
    tokens_->setText(fmt::format("可消耗{}或{}快速刷新，拥有刷新令：{}", getFont("1个刷新令", 22, "#ffcc00"),
                                 getFont(fmt::format("{}元宝", QihuopuModel::REFRESH_YUANBO), 22, "#ffcc00"),
                                 dataProxy().bagModel().getLingRefreshNum()));
}

} // namespace tessarune
