/*
 * Tests how stamina comes back with time and how it is bought for gold. Both tests set an exact
 * amount with give, move the clock with skip, and then read the player or the last message sent.
 */
#include "protocol/ClientToServerMsg.h"
#include "protocol/counters.h"
#include "protocol/shop.h"
#include "tests/support/ServerTest.h"

namespace tessarune::server {
namespace {

class StaminaTest : public ServerTest {
protected:
    // Also moves the clock on by a second, which adds to the times skipped in the tests.
    void give(Currency currency, int amount)
    {
        arrange(client_, [=](Turn& turn) { turn.player[currency] = amount; });
        skip(1s);
    }
    int has(Currency currency) { return playerOf(client_)[currency]; }

    TestClient& client_ = enter();
};

TEST_F(StaminaTest, FivePointsComeBackEveryHalfHourUpToTheCap)
{
    give(Currency::Stamina, 100);
    skip(29min);
    give(Currency::Stamina, 82);
    // The 29 minutes spent at the cap do not count: the half hour starts when stamina falls to 82.
    // After 29 + 46 = 75 minutes two half hours have passed, giving 92, and after 90 minutes a
    // third gives 97.
    skip(29min);
    EXPECT_EQ(has(Currency::Stamina), 82);
    skip(46min);
    EXPECT_EQ(has(Currency::Stamina), 92);
    skip(15min);
    EXPECT_EQ(client_.last<protocol::Stamina>().stamina, 97);
    skip(3h);
    EXPECT_EQ(has(Currency::Stamina), 100);

    give(Currency::Stamina, 150);
    skip(1h);
    // The cap limits only what time gives back, so an amount above it is kept.
    EXPECT_EQ(has(Currency::Stamina), 150);
}

TEST_F(StaminaTest, ThePriceRisesUntilMidnightAndARefusalDoesNotCount)
{
    give(Currency::Stamina, 100);
    for (const int price : {20, 40, 80, 120}) {
        // One gold too few must be refused without raising the price, or the exact price would no
        // longer be enough.
        give(Currency::Gold, price - 1);
        EXPECT_EQ(client_.ask(ClientToServerMsg::BUY_TILI), errors::NO_GOLD.code);
        give(Currency::Gold, price);
        EXPECT_EQ(client_.ask(ClientToServerMsg::BUY_TILI), 0);
        EXPECT_EQ(has(Currency::Gold), 0);
    }
    EXPECT_EQ(client_.last<protocol::StaminaBought>().amount, 50);
    // 100 + 4 * 50 = 300, so purchases may exceed the cap.
    EXPECT_EQ(has(Currency::Stamina), 300);
    EXPECT_EQ(client_.last<protocol::SilverBoxState>().staminaPurchasesToday, 4);

    // The client prices the next purchase by the count that it was last told.
    skip(24h);
    EXPECT_EQ(client_.last<protocol::SilverBoxState>().staminaPurchasesToday, 0);
    give(Currency::Gold, 20);
    EXPECT_EQ(client_.ask(ClientToServerMsg::BUY_TILI), 0);
}

} // namespace
} // namespace tessarune::server
