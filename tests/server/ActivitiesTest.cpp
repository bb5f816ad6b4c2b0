/*
 * Drives the timed activities through client requests: the boss fight, its boxes, escorts, idle
 * seats and exploration charges. A request goes out with ask, whose result is compared with a
 * refusal code, 0 meaning accepted. Time stands still until a test moves it, so the order of
 * requests and skips is part of what is tested. Results are then read from the newest message of a
 * type or from the stored player.
 */
#include "protocol/escort.h"
#include "protocol/exploration.h"
#include "protocol/idle.h"
#include "protocol/news.h"
#include "protocol/worldboss.h"
#include "tests/support/ServerTest.h"

namespace tessarune::server {
namespace {

using namespace testing;
using namespace protocol;

constexpr TransferToMap TO_BOSS_MAP{TransferToMap::BOSS_MAP};

using BossTimetable = ServerTest;

TEST_F(BossTimetable, TheUsualRealmFightsAtOneAndAtEight)
{
    const TestClient& client = enter();
    // The spans add up. The fight begins 300 s after minute 175, so at minute 180, and is over at
    // 210. Minute 610 finds 1200 of 1800 s left, so that fight began at minute 600, seven hours
    // after the first, as one and eight o'clock require.
    const std::tuple<Seconds, int, int> steps[] = {{175min, BossPhase::COMING, 300},
                                                   {5min, BossPhase::FIGHTING, 1800},
                                                   {30min, BossPhase::IDLE, 0},
                                                   {400min, BossPhase::FIGHTING, 1200}};
    for (const auto& [span, state, seconds] : steps) {
        skip(span);
        EXPECT_THAT(client.last<BossPhase>(), FieldsAre(state, seconds));
    }
}

class Activities : public VeteranServerTest {
protected:
    // Makes the team strong enough to bring a boss monster down with a single attack, which the
    // tests below count on.
    void makeMighty(const TestClient& client)
    {
        arrange(client, [](Turn& turn) {
            for (Hero& hero : turn.player.heroes) {
                hero.level = 120;
                hero.bonuses[static_cast<int>(Attribute::Attack)] = 5'000'000;
            }
        });
    }

    TestClient& client_ = enter();
};

TEST_F(Activities, KillingEveryMonsterEndsTheFightPaysTheRanksAndBringsTheBoxes)
{
    constexpr int XUANYUAN_BOX = 31006;
    makeMighty(client_);
    // Refused with 1403 because the fight has not begun. Five minutes later the same request gets
    // 1401 instead, as the client has yet to go to the boss map.
    EXPECT_EQ(client_.ask(AttackBoss{"1"}), 1403);
    skip(5min);
    EXPECT_EQ(client_.ask(AttackBoss{"1"}), 1401);
    client_.ask(TO_BOSS_MAP);
    const int boxes = playerOf(client_).countOf(XUANYUAN_BOX);

    for (const char* monster : {"1", "2", "3", "4", "5"}) {
        ASSERT_EQ(client_.ask(AttackBoss{monster}), 0);
        // Sent straight after a fight, this meets the cooldown. The code is 1402 even when the
        // first five monsters are dead, so it says nothing about the sixth being locked.
        EXPECT_EQ(client_.ask(AttackBoss{"6"}), 1402);
        const int gold = playerOf(client_)[Currency::Gold];
        // Without this paid reset of 50 gold the next monster's attack would be refused. The
        // repeated attack on the dead monster gets 1404 and must not start a new cooldown.
        client_.ask(ClearBossCooldown{});
        EXPECT_EQ(playerOf(client_)[Currency::Gold], gold - 50);
        EXPECT_EQ(client_.ask(AttackBoss{monster}), 1404);
    }
    client_.ask(AttackBoss{"6"});
    EXPECT_EQ(client_.last<BossPhase>().state, BossPhase::IDLE);
    skip(1s);
    EXPECT_THAT(client_.last<SceneBoxes>().boxes, SizeIs(6));
    skip(5min);
    // The reward is measured against the count taken before the fight, so boxes the role already
    // owned do not matter.
    EXPECT_EQ(playerOf(client_).countOf(XUANYUAN_BOX), boxes + 4);
}

TEST_F(Activities, ABoxPaysItsOpenerOnceWhoeverReportsIt)
{
    TestClient& viewer = enter("看客");
    makeMighty(client_);
    client_.ask(TO_BOSS_MAP);
    EXPECT_THAT(client_.codes(), Contains(SceneBoxes::code));
    viewer.ask(TO_BOSS_MAP);
    ASSERT_EQ(client_.ask(BeginOpeningBox{"box1"}), 0);
    // One box has one opener (1412), and one opener has one box at a time (1413).
    EXPECT_EQ(viewer.ask(BeginOpeningBox{"box1"}), 1412);
    EXPECT_EQ(client_.ask(BeginOpeningBox{"box2"}), 1413);

    // A copy of the whole player, so that the comparison catches a reward of whatever kind.
    const Player before = playerOf(client_);
    viewer.ask(FinishOpeningBox{"box1"});
    EXPECT_EQ(playerOf(client_), before);

    // The same report that did nothing at once now settles the box. It comes from the viewer, yet
    // the reward goes to the client that began the opening, and the opener's own later report must
    // add nothing.
    clock_.advance(31s);
    viewer.ask(FinishOpeningBox{"box1"});
    EXPECT_EQ(viewer.codes().back(), BoxOpeners::code);
    const Player paid = playerOf(client_);
    EXPECT_NE(paid, before);
    client_.ask(FinishOpeningBox{"box1"});
    EXPECT_EQ(playerOf(client_), paid);
}

TEST_F(Activities, ThreeEscortsADayAndNoEarlyArrival)
{
    client_.ask(AskEscorts{});
    EXPECT_THAT(client_.codes(), ElementsAre(EscortInfo::code, EscortRobberies::code));
    for (int count = 0; count < 3; ++count) {
        ASSERT_EQ(client_.ask(StartEscort{}), 0);
        EXPECT_EQ(client_.ask(StartEscort{}), 1421);
        EXPECT_EQ(client_.ask(RobEscort{client_.playerUid}), errors::NOT_ALLOWED.code);
        client_.ask(CheckEscortEnd{client_.playerUid});
        EXPECT_EQ(client_.last<EscortChanged>().escort.remainTime, 600);
        // Ten minutes are exactly the 600 s of the journey. The check sent just before must leave
        // that time untouched.
        skip(10min);
        // Either the full 300 or 15% less is accepted.
        EXPECT_THAT(client_.last<EscortCompleted>().reward, AnyOf(300, 255));
    }
    EXPECT_EQ(client_.ask(StartEscort{}), errors::NO_TRIES_LEFT.code);
    skip(24h);
    EXPECT_EQ(client_.ask(StartEscort{}), 0);
}

TEST_F(Activities, AProtectedSeatHoldsAndPaysForFourHoursAtMost)
{
    TestClient& rival = enter("挑战者");
    // 1432 is the answer for having no seat. It comes back at the end of the test, once the seat's
    // time has run out.
    EXPECT_EQ(client_.ask(ProtectIdleSeat{3}), 1432);
    EXPECT_EQ(client_.ask(TakeIdleSeat{"23"}), errors::NOT_FOUND.code);
    ASSERT_EQ(client_.ask(TakeIdleSeat{"3"}), 0);
    EXPECT_EQ(client_.ask(TakeIdleSeat{"6"}), 1431);
    EXPECT_EQ(client_.ask(ProtectIdleSeat{4}), errors::NOT_FOUND.code);
    client_.ask(ProtectIdleSeat{3});
    EXPECT_EQ(rival.ask(TakeIdleSeat{"3"}), 1433);

    const int silver = playerOf(client_)[Currency::Silver];
    skip(5h);
    skip(1s);
    // 240 silver for each of 240 minutes makes 57,600. Had the fifth hour been paid too, it would
    // be 72,000.
    EXPECT_EQ(playerOf(client_)[Currency::Silver], silver + 240 * 240);
    EXPECT_EQ(client_.ask(QuitIdleSeat{}), 1432);
}

TEST_F(Activities, ASimulatedRivalTakesAWeakOccupantsSeatButNotAStrongOnes)
{
    TestClient& weakling = enter("弱者");
    makeMighty(client_);
    arrange(weakling, [](Turn& turn) {
        for (Hero& hero : turn.player.heroes) {
            hero.level = 1;
            hero.bonuses[static_cast<int>(Attribute::Attack)] = -50'000;
        }
        // Must follow the loop, which would set the main role back to level 1.
        turn.player.main().level = 30;
    });
    const int silver = playerOf(weakling)[Currency::Silver];
    client_.ask(OpenIdleSlots{});
    ASSERT_EQ(client_.ask(TakeIdleSeat{"3"}), 0);
    ASSERT_EQ(weakling.ask(TakeIdleSeat{"6"}), 0);
    // One minute short of four hours, so a seat lost by now was lost to the challenge and not to
    // the time limit.
    skip(239min);

    EXPECT_THAT(client_.last<EventMessages>().events, SizeIs(1));
    EXPECT_THAT(weakling.last<EventMessages>().events, SizeIs(1));
    // Paid up to the challenge, which comes after half an hour at the earliest.
    EXPECT_THAT(playerOf(weakling)[Currency::Silver] - silver, AllOf(Ge(30 * 120), Lt(239 * 120)));
    EXPECT_EQ(weakling.ask(QuitIdleSeat{}), 1432);
    EXPECT_EQ(client_.ask(QuitIdleSeat{}), 0);
}

TEST_F(Activities, ChargesComeBackUpToTheCapAndPurchasesGrowDearer)
{
    client_.ask(Explore{});
    client_.ask(Explore{});
    skip(6min);
    client_.ask(AskExploreCharges{});
    // Two charges spent and one regained in 360 s give 31, which agrees with a cap of 32.
    EXPECT_THAT(client_.last<ExploreCharges>(), FieldsAre(31, 360, 0));

    skip(1h);
    const int gold = playerOf(client_)[Currency::Gold];
    client_.ask(BuyExploreCharges{});
    client_.ask(BuyExploreCharges{});
    // The hour refills the charges to 32, and two purchases of 20 go beyond the cap to 72. Nothing
    // is growing back then, hence the 0 seconds. The 120 gold is the sum of both prices.
    EXPECT_THAT(client_.last<ExploreCharges>(), FieldsAre(72, 0, 2));
    EXPECT_EQ(playerOf(client_)[Currency::Gold], gold - 120);
}

} // namespace
} // namespace tessarune::server
