/*
 * Pins the bytes of the shop, welfare, top-up and lottery messages, and the rounding of sale
 * prices. Apart from the prices, hex is decoded into fields or a request is encoded into hex.
 */
#include "platform/formats/Convert.h"
#include "protocol/lottery.h"
#include "protocol/recharge.h"
#include "protocol/shop.h"
#include "protocol/welfare.h"

#include <gmock/gmock.h>

namespace tessarune::protocol {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(StoreLayout, TimedSale)
{
    const auto sale = decode<TimedSale>(fromHex("00000001 0002 6162 0000000a 00000002 00007532 00000009"
                                                "00000003 000003e8 00000001 0000004b"));
    EXPECT_THAT(sale.offers, ElementsAre(FieldsAre("ab", 10, 2, 30002, 9, 3, 1000, 1, 75)));
    // The flag is one byte here, not a 32-bit number.
    EXPECT_THAT(decode<SilverBoxState>(fromHex("01 00000004")), FieldsAre(true, 4));
}

TEST(StoreLayout, DiscountsRoundDownFromTheInexactQuotient)
{
    // 29 / 100 is slightly below 0.29 as a double, so times 100 it gives 28.999… and is cut to 28;
    // integer arithmetic would give 29. Discounts outside 0 to 100 are limited, so 150 costs the
    // full 10 and -20 costs nothing.
    const std::tuple<int, int, int> cases[] = {{100, 29, 28}, {100, 57, 56}, {200, 29, 57}, {1000, 75, 750},
                                               {10, 99, 9},   {10, 0, 0},    {10, 150, 10}, {10, -20, 0}};
    for (const auto& [price, discount, paid] : cases)
        EXPECT_EQ((SaleOffer{.uid = "", .price = price, .discount = discount}.priceToPay()), paid)
            << discount;
}

TEST(StoreLayout, ShopRequestsAndRareGoods)
{
    EXPECT_EQ(encode(DrawHero{.camp = 3, .star = 5}), fromHex("00000003 00000005"));
    EXPECT_THAT(decode<RareGoods>(fromHex("00000002 00000007 00000008 00001c20")),
                FieldsAre(ElementsAre(7, 8), 7200));
}

TEST(StoreLayout, Welfare)
{
    // The third number is the count of days, and the one day is the pair (7, 2).
    const auto sign = decode<SignInfo>(fromHex("00000005 00000000 00000001 00000007 00000002"));
    EXPECT_EQ(sign.daysSigned, 5);
    EXPECT_EQ(sign.unsignedToday, 0);
    EXPECT_THAT(sign.days, ElementsAre(FieldsAre(7, 2)));

    // Ownership is sent as a 32-bit number, unlike the silver box's flag.
    const auto card = decode<MonthCardInfo>(fromHex("00000001 00000014 00000000"));
    EXPECT_TRUE(card.owned);
    EXPECT_EQ(card.daysLeft, 20);
    EXPECT_EQ(card.untakenToday, 0);
}

TEST(StoreLayout, TopUps)
{
    // All six numbers are written even if only the gold is set.
    EXPECT_EQ(encode(TopUpTotal{.gold = 60}),
              fromHex("0000003c 00000000 00000000 00000000 00000000 00000000"));
    EXPECT_THAT(decode<StorePrices>(fromHex("00000001 00000006 0001 6b")).products,
                ElementsAre(FieldsAre(6, "k")));
}

TEST(StoreLayout, AnOpenedLotteryCard)
{
    // The board has no length of its own: its state 2 and the card count follow the key directly.
    const auto opened = decode<LotteryCardOpened>(
        fromHex("0001 61 00000002 00000001 0001 62 00000006 00003354 00000002 00000001 00000009"));
    EXPECT_EQ(opened.key, "a");
    EXPECT_EQ(opened.board.state, 2);
    const LotteryCard& card = opened.board.cards.at(0);
    EXPECT_EQ(std::tie(card.key, card.pos, card.targetModelId, card.type, card.state, card.num),
              std::tuple("b", 6, 13140, 2, 1, 9));
}

} // namespace
} // namespace tessarune::protocol
