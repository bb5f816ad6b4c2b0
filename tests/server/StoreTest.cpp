/*
 * Tests the ways to earn or buy goods: signing in, drawing heroes, top-up tiers, sale offers, rare
 * goods, the month card, the money tree and the lottery. Most tests claim something twice or too
 * early and expect a particular refusal code. Days pass by skipping 24 hours, which always crosses
 * one midnight and so renews whatever is counted by the day.
 */
#include "protocol/login.h"
#include "protocol/lottery.h"
#include "protocol/recharge.h"
#include "protocol/shop.h"
#include "protocol/welfare.h"
#include "tests/support/ServerTest.h"

namespace tessarune::server {
namespace {

using namespace protocol;
using enum Currency;

using NewcomerStore = ServerTest;
using VeteranStore = VeteranServerTest;

TEST_F(NewcomerStore, SigningInTwiceCountsOnceAndRewardsWaitForTheirDay)
{
    TestClient& client = enter();
    const int gold = playerOf(client)[Gold];
    client.ask(SignIn{});
    client.ask(SignIn{});
    EXPECT_EQ(client.last<SignInfo>().daysSigned, 1);
    EXPECT_EQ(client.last<SignInfo>().unsignedToday, 0);
    // Both requests are made on the same day, and the 10 gold is paid for the first one only.
    EXPECT_EQ(playerOf(client)[Gold], gold + 10);

    EXPECT_EQ(client.ask(ClaimSignReward{2}), 1211);
    EXPECT_EQ(client.ask(ClaimSignReward{1}), 0);
    EXPECT_EQ(client.ask(ClaimSignReward{1}), errors::ALREADY_CLAIMED.code);
}

TEST_F(NewcomerStore, WhoLeftDuringTheStoryFindsTheFirstDayClaimableAtLogin)
{
    enter("姜尚");
    // A second connection logs in to the account just created. It never asks for the sign-in page,
    // so the message read below has to come with the login.
    TestClient& again = connect();
    again.ask(Login{"姜尚", "password"});
    EXPECT_EQ(again.last<SignInfo>().days.front().state, SignInfo::Day::CLAIMABLE);
}

TEST_F(NewcomerStore, TheSignInCycleRestartsOnlyWhenAllIsClaimed)
{
    TestClient& client = enter();
    // Two days more than the cycle has: the count must stop at 30 and not wrap round while rewards
    // are still unclaimed.
    for (int day = 1; day <= 32; ++day) {
        client.ask(SignIn{});
        skip(24h);
    }
    client.ask(AskSignIn{});
    // A copy, so that the loop over its days does not depend on messages that arrive during the
    // claims.
    const SignInfo full = client.last<SignInfo>();
    EXPECT_EQ(full.daysSigned, 30);
    for (const SignInfo::Day& reward : full.days)
        EXPECT_EQ(client.ask(ClaimSignReward{reward.day}), 0) << reward.day;

    // With every reward claimed, the next signing starts a new cycle at day 1, whose reward can be
    // claimed again.
    client.ask(SignIn{});
    EXPECT_EQ(client.last<SignInfo>().daysSigned, 1);
    EXPECT_EQ(client.last<SignInfo>().days.front().state, SignInfo::Day::CLAIMABLE);
}

TEST_F(NewcomerStore, TheFirstDrawGivesANewHeroAndASpareCardOfItToAdvanceIt)
{
    TestClient& client = enter();
    // With 1014 already owned, a draw that repeated it would leave two heroes and a card of 1014;
    // the checks below rule out both.
    arrange(client, [](Turn& turn) { turn.gainHero(1014); });
    EXPECT_EQ(client.ask(DrawHero{1, DrawHero::ONE_HERO}), 0);
    const Player& player = playerOf(client);
    ASSERT_EQ(player.heroes.size(), 3u);
    const int drawn = player.heroes.back().modelId;
    EXPECT_NE(drawn, 1014);
    EXPECT_EQ(tables_.row("heros", drawn).integer("camp"), 1);
    EXPECT_EQ(player.heroCards.at(drawn), 1);
    EXPECT_FALSE(player.heroCards.contains(1014));
}

TEST_F(NewcomerStore, NothingIsGivenBeforeItIsEarned)
{
    TestClient& client = enter();
    EXPECT_EQ(client.ask(ClaimOnlineReward{}), errors::NOT_YET.code);
    EXPECT_EQ(client.ask(TakeFreeStamina{}), errors::NOT_YET.code);
    EXPECT_EQ(client.ask(ClaimLevelAward{1}), errors::LEVEL_TOO_LOW.code);
    EXPECT_EQ(client.ask(ShakeMoneyTree{}), errors::LEVEL_TOO_LOW.code);
    EXPECT_EQ(client.ask(ClaimTopUpTier{60}), 1201);
    EXPECT_EQ(client.ask(BuyMonthCard{}), errors::NO_POINTS.code);
    EXPECT_EQ(client.ask(TakeMonthCardGold{}), 1203);
    EXPECT_EQ(client.ask(BuyRareGoods{1}), 1222);
    EXPECT_EQ(client.ask(OpenLotteryCard{"1"}), 1231);
    EXPECT_EQ(client.ask(DrawHero{9, DrawHero::ONE_HERO}), errors::NOT_FOUND.code);

    // The first online reward is due after 60 s, and claiming it starts a wait of 180 s for the
    // next.
    skip(60s);
    EXPECT_EQ(client.ask(ClaimOnlineReward{}), 0);
    EXPECT_EQ(client.last<NextOnlineReward>().seconds, 180);
}

TEST_F(VeteranStore, TenHeroesAreOfTheCampAndOneHasFiveStars)
{
    TestClient& client = enter();
    for (int camp = 1; camp <= 4; ++camp) {
        ASSERT_EQ(client.ask(DrawHero{camp, DrawHero::TEN_HEROES}), 0);
        std::set<int> qualities;
        for (const int id : client.last<HeroesDrawn>().modelIds) {
            EXPECT_EQ(tables_.row("heros", id).integer("camp"), camp);
            qualities.insert(tables_.row("heros", id).integer("quality"));
        }
        // The set is sorted, so its first element is the lowest quality drawn and its last the
        // highest: none is below 4, and at least one is 5.
        EXPECT_GE(*qualities.begin(), 4);
        EXPECT_EQ(*qualities.rbegin(), 5);
    }
}

TEST_F(VeteranStore, EveryOfferAndTierIsDeliveredOnce)
{
    TestClient& client = enter();
    // Enough to reach every tier in the table, so that a refusal can only mean a repeated claim.
    arrange(client, [](Turn& turn) { turn.player.totalTopUp = 1'000'000; });
    for (const Row& offer : tables_["timedsale"]) {
        EXPECT_EQ(client.ask(BuySaleOffer{offer.key()}), 0) << offer.key();
        EXPECT_EQ(client.ask(BuySaleOffer{offer.key()}), 1221);
    }
    for (const Row& tier : tables_["chargeaccumulate"]) {
        const Player before = playerOf(client);
        EXPECT_EQ(client.ask(ClaimTopUpTier{tier.integer("chargeGold")}), 0);
        // An answer of 0 is not enough; the claim must also have changed the player.
        EXPECT_FALSE(playerOf(client) == before) << tier.key();
        EXPECT_EQ(client.ask(ClaimTopUpTier{tier.integer("chargeGold")}), errors::ALREADY_CLAIMED.code);
    }
}

TEST_F(VeteranStore, RareGoodsChangeOnlyWhenDueOrPaidFor)
{
    TestClient& client = enter();
    // The result is returned by value, so the list kept in first is not affected by later answers.
    const auto refresh = [&](int mode) {
        client.ask(RefreshRareGoods{mode});
        return client.last<RareGoods>().offerIds;
    };
    const auto first = refresh(RefreshRareGoods::TIMED);
    skip(119min);
    // Goods last 120 minutes: at 119 a timed refresh changes nothing, and one minute later it must
    // bring others.
    EXPECT_EQ(refresh(RefreshRareGoods::TIMED), first);
    skip(1min);
    EXPECT_NE(refresh(RefreshRareGoods::TIMED), first);

    // One of item 30014 is left to pay for the first refresh, so two paid ones together cost only
    // 10 gold.
    arrange(client, [](Turn& turn) { turn.takeItems(30014, turn.player.countOf(30014) - 1); });
    const int gold = playerOf(client)[Gold];
    refresh(RefreshRareGoods::PAID);
    refresh(RefreshRareGoods::PAID);
    EXPECT_EQ(playerOf(client)[Gold], gold - 10);
}

TEST_F(VeteranStore, TheMonthCardPaysThirtyTimesAndCanThenBeBoughtAgain)
{
    TestClient& client = enter();
    ASSERT_EQ(client.ask(BuyMonthCard{}), 0);
    for (int day = 0; day < 30; ++day) {
        // A running card cannot be bought again, not even on the last day. After 30 payments it
        // has ended: taking gold gets 1203, and buying works once more.
        EXPECT_EQ(client.ask(BuyMonthCard{}), 1202);
        EXPECT_EQ(client.ask(TakeMonthCardGold{}), 0);
        EXPECT_EQ(client.ask(TakeMonthCardGold{}), errors::ALREADY_CLAIMED.code);
        skip(24h);
    }
    EXPECT_EQ(client.ask(TakeMonthCardGold{}), 1203);
    EXPECT_EQ(client.ask(BuyMonthCard{}), 0);
}

TEST_F(VeteranStore, TheMoneyTreeRestsUntilMidnight)
{
    TestClient& client = enter();
    for (int shake = 0; shake < 50; ++shake)
        ASSERT_EQ(client.ask(ShakeMoneyTree{}), 0);
    EXPECT_EQ(client.ask(ShakeMoneyTree{}), errors::NO_TRIES_LEFT.code);
    skip(24h);
    // Nothing is asked after the skip, so the server must have sent the new count by itself at
    // midnight.
    EXPECT_EQ(client.last<MoneyTreeShakes>().today, 0);
}

TEST_F(VeteranStore, ALotteryCardIsWonOnceAndGivingUpIsThenFree)
{
    TestClient& client = enter();
    client.ask(BeginLotteryDraw{});
    EXPECT_EQ(client.ask(OpenLotteryCard{"1"}), 0);
    // Beginning again does not deal new cards, so card 1 is still the one already won.
    client.ask(BeginLotteryDraw{});
    EXPECT_EQ(client.ask(OpenLotteryCard{"1"}), errors::ALREADY_CLAIMED.code);
    EXPECT_EQ(client.ask(OpenLotteryCard{"7"}), errors::NOT_FOUND.code);

    const int silver = playerOf(client)[Silver];
    // After a win the reset costs no silver, and it deals a board whose first card is unopened.
    client.ask(ResetLottery{});
    EXPECT_EQ(playerOf(client)[Silver], silver);
    EXPECT_EQ(client.last<LotteryDealt>().board.cards.front().state, 0);
}

} // namespace
} // namespace tessarune::server
