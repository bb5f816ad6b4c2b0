/*
 * Hosts the shop's three tabs under a shared strip of tab buttons and currency bars. showTab() is
 * the one place that switches: it detaches the panel on show, sets which second currency bar is
 * visible, then attaches or reveals the new tab. The draws and the rare goods are separate panels
 * made on first use and kept while detached; the timed sale is built with the screen and only
 * hidden. The update methods refresh the bars and goods from the models when called.
 */
#include "game/modules/recharge/view/ShopPanel.h"

#include "game/global/Kit.h"
#include "game/global/ui/YuanbaoTiao.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/guide/model/EventCenter.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/recharge/view/DrawCardPanel.h"
#include "game/modules/recharge/view/QiHuoPuPanel.h"
#include "game/modules/recharge/view/ShopItem.h"
#include "game/modules/recharge/view/ShopItemInfo.h"
#include "game/modules/recharge/view/ShopLayout.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "protocol/shop.h"

namespace tessarune {

namespace {

using shop::CONTENT;
using shop::FRAME;

constexpr Point TABS_AT{24, FRAME.y - 48};
constexpr Point GOLD_AT{672, 38};
/// The points and the silver take turns here.
constexpr Point SECOND_BAR_AT{870, 38};
constexpr double GOLD_WIDTH = 188;
constexpr Size SECOND_BAR{178, 37};
constexpr Rgb LIGHT_GREY = 0xCCCCCC;

/// The tutorial points at the right half of the tabs.
std::optional<Rect> rightHalfOf(const Node& tabs)
{
    if (!tabs.stage())
        return std::nullopt;
    // Truncating the half and adding one keeps an odd width covered: 301 gives a start at 150 and
    // a width of 151, which ends at 301.
    const Rect whole = tabs.stageBounds();
    const auto half = static_cast<int>(whole.width / 2);
    return Rect{whole.x + half, whole.y, half + 1, whole.height};
}

} // namespace

void ShopPanel::setup()
{
    BasePanel::setup();
    setAlpha(0);
    // The first tab is filled only after the fade of 0.3 seconds, so until then the content area
    // is empty.
    tween(*this, 0.3s).fadeTo(1).onComplete([this] { showTab(position_); });
}

void ShopPanel::initUi()
{
    resources().hold(*this, "ui_shop");
    BasePanel::initUi();
    addTabStrip();
    gold_ = &place<YuanbaoTiao>(GOLD_AT);
    points_ = &place<YuanbaoTiao>(SECOND_BAR_AT);
    silver_ = &place<YuanbaoTiao>(SECOND_BAR_AT);
    // Both bars share one position, so they start hidden and showTab() reveals at most one of
    // them.
    points_->setVisible(false);
    silver_->setVisible(false);
    updateYuanbao();
    updateJifen();

    place<ScaleIcon>(FRAME.origin(), "panel_box", FRAME.width, FRAME.height);
    content_ = &place(CONTENT.origin());
    addTimedSale();
    registerGuideTarget("BTN_BACK_SHOP", *btnBack);
}

Node& ShopPanel::layer() const
{
    return layers().getPopUiLayer();
}

void ShopPanel::disposeTexture()
{
    // A panel that is not on show has no parent that would dispose of it along with the screen, so
    // the two kept panels are disposed of by hand.
    Ref<Node>(draws_).dispose();
    Ref<Node>(rareGoods_).dispose();
}

void ShopPanel::addTabStrip()
{
    auto& tabs = place<TabButtonBar>(TABS_AT, "chat_tab_2", "chat_tab_1");
    tabs.setSelectFontColor(GameDefaultTheme::YELLOW_NORMAL);
    // The order of the names has to agree with DRAWS, RARE_GOODS and TIMED_SALE, as the position
    // of the pressed tab is compared with these.
    tabs.reset({"抽武将", "奇货铺", "限时购"});
    tabs.on(TabButtonBar::CHANGE, *this, [this](int position) {
        if (position != position_)
            showTab(position);
    });
    registerGuideTarget(
        "BTN_SHOP_TAB_2", tabs, [&tabs] { return &tabs; }, [&tabs] { return rightHalfOf(tabs); });
}

void ShopPanel::addTimedSale()
{
    // The split is at 428 - 4 = 424, which leaves 618 of the content's 1042 for the grid's side.
    constexpr double DIVIDE = shop::GRID.x - 4;
    timedSale_ = &place(CONTENT.origin());
    timedSale_->setVisible(false);
    timedSale_->add<ScaleIcon>("panel_heidi", DIVIDE, CONTENT.height);
    timedSale_->place<ScaleIcon>({DIVIDE, 0}, "panel_heidi", CONTENT.width - DIVIDE, CONTENT.height);
    details_ = &timedSale_->place<ShopItemInfo>(shop::DETAILS_AT);
    grid_ = &timedSale_->place<GoodsGrid>(shop::GRID.origin(), shop::GRID.width, shop::GRID.height);
    grid_->on(GoodsGrid::SELECT, *this, [this](const ShopItemVo& offer) { showItemInfo(offer); });
    createTf(*timedSale_, {CONTENT.width - 410, CONTENT.height + 10, 400, 30}, "限时购商品每天00:00点刷新",
             {.size = 20, .color = LIGHT_GREY, .hAlign = HAlign::Right, .isFilter = true});
}

void ShopPanel::showTab(int position)
{
    position_ = position;
    // content_ holds one panel at most. Removing it does not destroy it, since draws_ or
    // rareGoods_ still owns it, and so it returns with its state intact.
    if (content_->childCount() > 0)
        content_->children().front()->removeFromParent();
    silver_->setVisible(position == RARE_GOODS);
    points_->setVisible(position == TIMED_SALE);
    timedSale_->setVisible(position == TIMED_SALE);

    if (position == DRAWS) {
        attach(draws_);
        EventCenter::send(EventCenter::SHOP_DARW_SHOWED);
    } else if (position == RARE_GOODS) {
        attach(rareGoods_);
        // Runs after attach(), which has made the panel by then, so the goods are read anew each
        // time this tab opens.
        resetQihuopuItems();
    } else if (!isGridBuilt_) {
        updateItems();
    }
}

template <class Panel>
void ShopPanel::attach(std::shared_ptr<Panel>& panel)
{
    // The panel is the caller's member, passed by reference, so it is created once and reused on
    // later visits.
    if (!panel)
        panel = makeNode<Panel>();
    content_->addChild(panel);
}

void ShopPanel::updateYuanbao()
{
    const RoleVo& role = *dataProxy().mainRoleVo;
    gold_->update(role.getGold(), GOLD_WIDTH);
    silver_->update(role.getSilver(), SECOND_BAR.width, SECOND_BAR.height, "icon_sliver");
}

void ShopPanel::updateJifen()
{
    points_->update(globals().jifen, SECOND_BAR.width, SECOND_BAR.height, "item_jifen");
}

void ShopPanel::updateItems()
{
    // A copy, so that dropping the offers no longer on sale leaves the model's list untouched.
    std::vector<ShopItemVo> offers = dataProxy().chargeModel().shopItemArr;
    std::erase_if(offers,
                  [](const ShopItemVo& offer) { return offer.state == protocol::SaleOffer::OFF_SALE; });
    details_->setVisible(!offers.empty());
    grid_->rebuild(offers, &ShopItem::reset);
    // Set here and not in showTab(), so an update that arrives while another tab is open also
    // counts as the first fill.
    isGridBuilt_ = true;
}

void ShopPanel::showItemInfo(const ShopItemVo& vo)
{
    details_->show(vo);
}

void ShopPanel::resetQihuopuItems()
{
    // Before the tab's first opening there is nothing to refresh; showTab() calls this again once
    // the panel exists.
    if (!rareGoods_)
        return;
    rareGoods_->updateItems();
    rareGoods_->updateTimer();
    rareGoods_->updateLingNum();
}

} // namespace tessarune
