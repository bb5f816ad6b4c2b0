/*
 * Draws the card of one product: its picture, the former and the present amount, the price and, if
 * it earns points, a badge. addDigits() spells amounts with pictures of digits, and addAmount()
 * puts the currency picture behind them. The button only raises an event on the card, so a
 * listener has to start the purchase.
 */
#include "game/modules/recharge/view/ItemProduceIcon.h"

#include "game/global/Kit.h"
#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

constexpr double MIDDLE = ItemProduceIcon::WIDTH / 2;
/// The pictures of digits overlap by their outlines.
constexpr double DIGIT_OVERLAP = 5;
constexpr double SMALL_SCALE = 0.7;

constexpr std::pair<std::string_view, std::string_view> CURRENCY_SYMBOLS[] = {
    {"CNY", "￥"}, {"TWD", "NT$"}, {"HKD", "HK$"}, {"USD", "$"},   {"THB", "฿"},
    {"EUR", "€"},  {"JPY", "JPY"}, {"GBP", "GBP"}, {"SGD", "SGD"}, {"MYR", "M.$"},
    {"PHP", "₱"},  {"MOP", "PAT"}, {"VND", "VND"}, {"KHR", "KHR"}};

std::string symbolOf(std::string_view currencyCode)
{
    for (const auto& [code, symbol] : CURRENCY_SYMBOLS) {
        if (code == currencyCode)
            return std::string(symbol);
    }
    return "￥";
}

Node& addDigits(Node& parent, std::string_view number)
{
    Node& row = parent.add();
    double x = 0;
    // The text becomes a number first, so "012" is drawn as 12, and the clamp keeps a minus sign
    // from being looked up as a picture. A digit 30 wide moves the next one by 25.
    for (const char digit : std::to_string(std::max(toInt(number), 0)))
        x += row.place<Icon>({x, 0}, fmt::format("chongzhi_{}", digit)).width() - DIGIT_OVERLAP;
    return row;
}

} // namespace

ItemProduceIcon::ItemProduceIcon(Product product) : data(std::move(product))
{
    // From here on only `data` may be read, as `product` has been moved from.
    add<Icon>("box_chongzhi");
    place<Icon>({0, 22}, data.icon).centerX(MIDDLE);
    place<Icon>({0, 160}, "shouchongdouble").centerX(MIDDLE);

    if (!data.old.empty()) {
        Node& former = addAmount(data.old, 200);
        former.setScale(SMALL_SCALE);
        former.centerX(MIDDLE);
        // Comes after scaling and centring, because it takes its place from the amount's final
        // bounds.
        add<Quad>(former.width() + 12, 3, 0xE02828).centerAt(former.bounds().center());
    }
    addAmount(data.value, 230).centerX(MIDDLE);
    createTf(*this, {20, 276, WIDTH - 40, 32}, priceText(data), {.isHtml = false});
    if (toInt(data.favor) > 0)
        addPointsBadge();

    makeSingleBtn(*this, {0, 328}, {.skin = "btn_chongzhi", .label = "购买"}, [this] {
        emit(events::TRIGGERED);
    }).centerX(MIDDLE);
}

std::string ItemProduceIcon::priceText(const Product& product)
{
    // An empty price falls back to `rmb`. The code in `priceLocale` picks the symbol, so "HKD"
    // puts "HK$" before the number; without a code, a label and a colon stand there.
    const std::string price = numberText(toNumber(product.price.empty() ? product.rmb : product.price));
    return (product.priceLocale.empty() ? Lang::jj("hua_fei") + ":" : symbolOf(product.priceLocale)) + price;
}

Node& ItemProduceIcon::addAmount(std::string_view amount, double top)
{
    Node& row = addDigits(*this, amount);
    // Measured before the currency picture is added, so that the picture is placed by the digits
    // alone.
    const Rect digits = row.localBounds();
    row.place<Icon>({digits.right(), 0}, "zi_yuanbao").centerY(digits.center().y);
    row.setY(top);
    return row;
}

void ItemProduceIcon::addPointsBadge()
{
    Icon& badge = add<Icon>("quan_jifen");
    // Sticks out by 8 past the right and the top edge, so a list has to leave room above the card.
    badge.setPosition(WIDTH - badge.width() + 8, -8);
    Node& points = addDigits(*this, data.favor);
    points.setScale(SMALL_SCALE);
    points.centerAt(badge.bounds().center() + Point{0, -8});
}

} // namespace tessarune
