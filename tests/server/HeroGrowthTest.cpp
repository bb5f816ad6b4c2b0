/*
 * Sends tavern, soul, advance, star-map and element requests through a test client and checks the
 * answer code, the messages that come back and the stored player. The fixture enters one player
 * and keeps a reference to its client; changes made through arrange or changeHero run in a Turn,
 * so the next request meets them. A granted request answers 0 and a refused one its own code. The
 * combat figures are the exception: they are computed directly with heroBlock, without a request.
 */
#include "protocol/counters.h"
#include "protocol/general.h"
#include "protocol/growth.h"
#include "protocol/heroes.h"
#include "protocol/tavern.h"
#include "server/world/Attributes.h"
#include "server/world/Turn.h"
#include "tests/support/ServerTest.h"

#include <gmock/gmock.h>

namespace tessarune::server {
namespace {

using namespace protocol;
using testing::ElementsAre;

class HeroGrowth : public VeteranServerTest {
protected:
    const Player& me() { return playerOf(client_); }
    const Hero& hero() { return me().heroes.at(1); }
    // Changes the same hero that hero() reads, index 1 of the list; at throws if the player has
    // fewer than two.
    void changeHero(const std::function<void(Hero&)>& change)
    {
        arrange(client_, [&](Turn& turn) { change(turn.player.heroes.at(1)); });
    }

    // EXPECT is used because ASSERT cannot leave a function that returns a value. After a refusal
    // the caller still gets the last offer received.
    TavernOffer answerTo(const auto& request)
    {
        EXPECT_EQ(client_.ask(request), 0);
        return client_.last<TavernOffer>();
    }

    TestClient& client_ = enter();
};

TEST_F(HeroGrowth, AnOfferLastsItsTimeAndNeverReportsZeroSeconds)
{
    const TavernOffer first = answerTo(AskTavern{});
    skip(7199s);
    // Of 7200 s, 7199 have passed, so 1 is left and an automatic refresh must keep the same
    // heroes. A second later the offer is due, and asking starts a full period instead of
    // reporting 0.
    const TavernOffer early = answerTo(RefreshTavern{RefreshTavern::AUTOMATIC});
    EXPECT_EQ(early.heroes, first.heroes);
    EXPECT_EQ(early.secondsToRefresh, 1);
    skip(1s);
    EXPECT_EQ(answerTo(AskTavern{}).secondsToRefresh, 7200);
}

TEST_F(HeroGrowth, APaidRefreshTakesATokenBeforeGold)
{
    // Leaves exactly one of item 30014: the first paid refresh uses it up, and the second has to
    // cost 10 gold.
    arrange(client_, [](Turn& turn) { turn.takeItems(30014, turn.player.countOf(30014) - 1); });
    const int gold = me()[Currency::Gold];
    answerTo(RefreshTavern{RefreshTavern::PAID});
    EXPECT_EQ(me()[Currency::Gold], gold);
    answerTo(RefreshTavern{RefreshTavern::PAID});
    EXPECT_EQ(me()[Currency::Gold], gold - 10);
}

TEST_F(HeroGrowth, RecruitingAnOwnedHeroGivesASpareCardAndTakesItOffTheOffer)
{
    const int modelId = answerTo(AskTavern{}).heroes.at(2);
    // The hero must be owned before recruiting. Clearing the cards afterwards means that the count
    // of 1 below can only come from the recruitment.
    arrange(client_, [&](Turn& turn) {
        turn.gainHero(modelId);
        turn.player.heroCards.clear();
    });
    answerTo(Recruit{modelId});
    EXPECT_EQ(me().heroCards.at(modelId), 1);
    EXPECT_EQ(client_.ask(Recruit{modelId}), 1001);
}

TEST_F(ServerTest, ANewcomersTavernOffersOnlyCommonHeroes)
{
    TestClient& client = enter();
    for (int visit = 0; visit < 10; ++visit) {
        ASSERT_EQ(client.ask(RefreshTavern{RefreshTavern::AUTOMATIC}), 0);
        for (const int modelId : client.last<TavernOffer>().heroes)
            EXPECT_EQ(tables_.row("heros", modelId).integer("quality"), 3);
    }
}

TEST_F(ServerTest, AHerosOwnFiguresAreTheOnesThatTheAdvanceAndDeifyScreensForetell)
{
    // Worked out by hand from the level-1 rows (hit points, attack, speed): 姜子牙 560, 125, 56; 孔宣 700,
    // 170, 62; 白鹤童子 450, 95, 55. Each grows by (level + 9) / 10 and by 1.071 a grade; the physical
    // defence, level - 1, by 2.5 % a grade.
    struct Case {
        int modelId, level, grade, hp, attack, speed, defence;
    };
    // Results are cut, not rounded: 560 * 1.1 * 1.071 = 659.7 gives 659. The 7.1 % compounds with
    // each grade, whereas the 2.5 % for defence is added up: level 120 at grade 20 gives 119 * 1.5
    // = 178.5, so 178.
    constexpr Case CASES[] = {
        {1012, 1, 0, 560, 125, 56, 0},           {1012, 2, 1, 659, 147, 65, 1},
        {1170, 58, 4, 6170, 1498, 546, 62},      {1035, 80, 12, 9121, 1925, 1114, 102},
        {1035, 120, 20, 22887, 4831, 2797, 178},
    };
    TestClient& client = enter();
    for (const Case& each : CASES) {
        arrange(client, [&](Turn& turn) {
            turn.player.heroes.push_back(
                {.uid = "pinned", .modelId = each.modelId, .level = each.level, .grade = each.grade});
        });
        const Player& player = playerOf(client);
        const CombatValues values = heroBlock(tables_, player, player.heroes.back()).combat;
        EXPECT_THAT(std::tie(values.showHp, values.magicAttack, values.actionSpeed, values.physicalDefense),
                    testing::FieldsAre(each.hp, each.attack, each.speed, each.defence))
            << each.modelId << " at level " << each.level << ", grade " << each.grade;
        // Removes the pinned hero again, so that each case is measured with the same roster around
        // it.
        arrange(client, [](Turn& turn) { turn.player.heroes.pop_back(); });
    }
}

TEST_F(HeroGrowth, AnswersComeInTheOrderThatTheScreensNeed)
{
    client_.ask(BuySouls{2});
    // ElementsAre fails on a swapped, missing or extra code, so each list is the full sequence for
    // the request just made.
    EXPECT_THAT(client_.codes(), ElementsAre(4002, 4005, 4009));
    client_.ask(AbsorbSouls{hero().uid, 1, 1});
    EXPECT_THAT(client_.codes(), ElementsAre(4051, 4003, 4005));
    client_.ask(AdvanceHero{hero().uid});
    EXPECT_THAT(client_.codes(), ElementsAre(4702, 4002, 4703, 4051));
}

TEST_F(HeroGrowth, WhatCannotBePaidOrDoesNotExistIsRefused)
{
    const std::string uid = hero().uid;
    // A copy, not a reference: the comparison after the refusals would otherwise compare the
    // player with itself.
    const Player before = me();
    EXPECT_EQ(client_.ask(BuySouls{4}), errors::NOT_ALLOWED.code);
    EXPECT_EQ(client_.ask(AbsorbSouls{uid, 5, 1}), errors::NOT_ALLOWED.code);
    EXPECT_EQ(client_.ask(AbsorbSouls{uid, 1, -1}), errors::NOT_ALLOWED.code);
    EXPECT_EQ(client_.ask(AbsorbSouls{uid, 1, 1000}), 1002);
    EXPECT_EQ(client_.ask(AbsorbSouls{me().uid, 1, 1}), 1003);
    EXPECT_EQ(client_.ask(AdvanceMainRole{}), 1004);
    EXPECT_EQ(client_.ask(LightStar{{StarMapOwner::HERO, uid}}), 1005);
    EXPECT_EQ(client_.ask(UpgradeElement{"nobody's"}), errors::NOT_FOUND.code);
    EXPECT_TRUE(me() == before);

    changeHero([](Hero& hero) { hero.grade = 20; });
    EXPECT_EQ(client_.ask(AdvanceHero{uid}), errors::AT_MAXIMUM.code);
}

TEST_F(HeroGrowth, TheStarMapRunsFromTheStartPointToItsLast)
{
    changeHero([](Hero& hero) { hero.grade = 10, hero.level = 120; });
    arrange(client_, [](Turn& turn) { turn.gain(Currency::Reputation, 2'000'000); });
    const StarMapOwner owner{StarMapOwner::HERO, hero().uid};
    client_.ask(AskStarMap{owner});
    EXPECT_EQ(client_.last<StarMap>().position, 1);
    // The position starts at 1, so 203 requests light 2 to 204, and one more is refused. ASSERT
    // stops at the first refusal and names its index.
    for (int index = 2; index <= 204; ++index)
        ASSERT_EQ(client_.ask(LightStar{owner}), 0) << index;
    EXPECT_EQ(client_.last<StarMap>().totals.size(), hero().bonuses.size());
    EXPECT_EQ(client_.ask(LightStar{owner}), errors::AT_MAXIMUM.code);
}

TEST_F(HeroGrowth, AnElementItemTurnsIntoItsNextTierUnderTheSameUid)
{
    changeHero([](Hero& hero) { hero.elements.at(7011) = 40, hero.level = 41; });
    const std::string itemUid = hero().uid + "e1";
    ASSERT_EQ(client_.ask(UpgradeElement{itemUid}), 0);
    const ElementItem item = client_.last<ElementItemUpgraded>().item;
    EXPECT_EQ(std::tie(item.uid, item.baseItemId, item.level), std::tuple(itemUid, 7012, 1));
    // Item 7012 takes the place of 7011 instead of joining it, so the count stays at 5.
    EXPECT_EQ(hero().elements.size(), 5u);
    EXPECT_EQ(client_.ask(UpgradeElement{itemUid}), 1006);
}

} // namespace
} // namespace tessarune::server
