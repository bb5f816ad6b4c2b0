/*
 * Lists the products of the running edition as a strip of cards, cheapest first, and starts the
 * purchase when a card is triggered. The edition is asked for in productsOnSale() and again in
 * purchase(), and the two must agree, since a product's key goes back to the store it came from.
 * initUi() creates the points field that reset() and updateJifen() write to, so it must run before
 * them.
 */
#include "game/modules/recharge/view/ChargePanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/recharge/view/ItemProduceIcon.h"
#include "platform/formats/Convert.h"
#include "protocol/recharge.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Rect FRAME{28, 62, 1010, 482};
constexpr Rect POINTS{826, 82, 190, 38};
constexpr double CARD_STEP = ItemProduceIcon::WIDTH + 14;
/// Four whole cards, centred in the frame: a fifth comes into view as the strip scrolls, and never stands at
/// its edge cut through its figures.
/// The gap after the fourth keeps the badge over its corner whole.
constexpr double CARDS_WIDTH = 3 * CARD_STEP + ItemProduceIcon::WIDTH;
// With cards of 210 and a step of 224, four cards take 882, so the strip starts at 28 + 64 = 92
// and is 896 wide.
constexpr Rect STRIP{FRAME.x + (FRAME.width - CARDS_WIDTH) / 2, 134, 4 * CARD_STEP, 402};
/// Room for the badge over a card's corner.
constexpr double CARD_TOP = 10;
constexpr int ND_PRODUCTS = 1;

std::vector<Product> productsOnSale()
{
    const MobilePayUtil& store = MobilePayUtil::getInstance();
    std::vector<Product> products =
        store.IS_FOR_91() ? store.getProducts(ND_PRODUCTS) : store.getIapProducts();
    // Compared as numbers, since as text "30" would come before "6"; equal prices keep the store's
    // order.
    std::ranges::stable_sort(products, {}, [](const Product& product) { return toNumber(product.rmb); });
    return products;
}

void purchase(const Product& product)
{
    MobilePayUtil& store = MobilePayUtil::getInstance();
    if (store.IS_FOR_91())
        store.buyNdItem(product.key, product);
    else
        store.payIAP(product.key);
}

} // namespace

void ChargePanel::initUi()
{
    resources().hold(*this, "ui_charge");
    BasePanel::initUi();
    place<ScaleIcon>(FRAME.origin(), "panel_heidi", FRAME.width, FRAME.height);
    place<ScaleIcon>(FRAME.origin(), "panel_box", FRAME.width, FRAME.height);
    place<Icon>(FRAME.origin() + Point{16, 12}, "charge_double_tip");

    place<ScaleIcon>(POINTS.origin(), "panel_text_di", POINTS.width, POINTS.height);
    add<Icon>("jifen_tiao_left").centerAt({POINTS.x, POINTS.center().y});
    points_ = &createTf(*this, {POINTS.x + 50, POINTS.y, POINTS.width - 56, POINTS.height}, "", {.size = 24});
    addProducts();
}

Node& ChargePanel::layer() const
{
    return layers().getPopUiLayer();
}

void ChargePanel::addProducts()
{
    auto& strip = place<ScrollPanel>(STRIP.origin(), ScrollPanel::HORIZONTAL_ONLY, STRIP.width, STRIP.height);
    for (const Product& product : productsOnSale()) {
        // childCount() is read before the card is added, so the cards stand at 0, 224, 448 and so
        // on.
        auto& card = strip.place<ItemProduceIcon>({CARD_STEP * strip.childCount(), CARD_TOP}, product);
        // The handler uses the card's own copy of the product, because the list in this loop is
        // gone by the time of a tap.
        card.on(events::TRIGGERED, card, [&card] { purchase(card.data); });
    }
}

void ChargePanel::reset()
{
    updateJifen();
    connection().send(protocol::CheckCarrierOrders{});
}

void ChargePanel::updateJifen()
{
    points_->setText(std::to_string(globals().jifen));
}

} // namespace tessarune
