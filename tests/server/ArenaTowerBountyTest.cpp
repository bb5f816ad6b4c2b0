/*
 * Checks the arena's ranks and salary, the order of the tower's points and the ownership of
 * bounties. The fixture's helpers ask the server before they read the answer, so an assertion sees
 * the state after the latest step and not an older message. Daily limits and expiry are reached by
 * skipping time.
 */
#include "protocol/arena.h"
#include "protocol/tasks.h"
#include "protocol/tower.h"
#include "server/world/Turn.h"
#include "tests/support/ServerTest.h"

#include <gmock/gmock.h>

namespace tessarune::server {
namespace {

using namespace testing;
using namespace protocol;

class Contests : public VeteranServerTest {
protected:
    ArenaInfo arenaOf(TestClient& client)
    {
        client.ask(AskArena{});
        return client.last<ArenaInfo>();
    }

    BountyOffer offerOf(TestClient& client)
    {
        client.ask(AskBounties{});
        return client.last<BountyOffer>();
    }

    BountyOffer::Order freeOrderOf(TestClient& client)
    {
        // The offer is a temporary, but the loop's range refers to one of its members, which keeps
        // it alive until the loop ends. The order is returned as a copy.
        for (const auto& order : offerOf(client).orders) {
            if (order.owner.uid == "0")
                return order;
        }
        // Fails the test with a clear reason instead of handing back an order that would be
        // refused.
        throw std::logic_error("every order is taken");
    }

    void setLevels(TestClient& client, int level)
    {
        arrange(client, [level](Turn& turn) {
            for (Hero& hero : turn.player.heroes)
                hero.level = level;
        });
    }

    int balance(Currency currency) { return playerOf(client_)[currency]; }

    TestClient& client_ = enter();
};

TEST_F(Contests, AVictorTakesTheBetterRankAndTheDefenderReadsOfIt)
{
    TestClient& other = enter("对手");
    // The starting ranks are not fixed, so the roles are dealt by them. A smaller number is the
    // better rank, and the challenger has to be the one behind.
    const bool otherLeads = arenaOf(other).rank < arenaOf(client_).rank;
    TestClient& rival = otherLeads ? other : client_;
    TestClient& challenger = otherLeads ? client_ : other;
    setLevels(challenger, 120);
    // Both ranks are noted before the fight, since the victory changes them.
    const int ownRank = arenaOf(challenger).rank;
    const int rivalRank = arenaOf(rival).rank;

    ASSERT_EQ(challenger.ask(ChallengePlayer{rival.playerUid}), 0);
    EXPECT_EQ(challenger.codes().front(), ArenaBattle::code);
    EXPECT_EQ(challenger.last<ArenaInfo>().rank, rivalRank);
    // The defender's newest report names the challenger and carries the challenger's former rank.
    EXPECT_THAT(arenaOf(rival).reports.front(), FieldsAre(_, playerOf(challenger).name, 0, ownRank, _));

    // Beating a worse rank moves nobody.
    ASSERT_EQ(challenger.ask(ChallengePlayer{rival.playerUid}), 0);
    EXPECT_EQ(challenger.last<ArenaInfo>().rank, rivalRank);
}

TEST_F(Contests, OnlyOthersWithinReachCanBeChallenged)
{
    client_.ask(AskArenaTopTen{});
    const std::string champion = client_.last<ArenaTopTen>().players.at(0).uid;

    EXPECT_EQ(client_.ask(ChallengePlayer{champion}), 921);
    EXPECT_EQ(client_.ask(ChallengePlayer{client_.playerUid}), 921);
    EXPECT_EQ(client_.ask(ChallengePlayer{"nobody"}), errors::NO_SUCH_PLAYER.code);
    // Refused challenges must not use up a fight.
    EXPECT_EQ(arenaOf(client_).fightsToday, 0);
}

TEST_F(Contests, TheSalaryFallsDueEachEvening)
{
    const int silver = balance(Currency::Silver);
    ASSERT_EQ(client_.ask(ClientToServerMsg::REQ_CHALLEGE_REWARD), 0);
    EXPECT_EQ(balance(Currency::Silver), silver + 80'000);
    EXPECT_NE(client_.last<ArenaInfo>().rewardFlag, 0);

    // Stops at 20:59:59. At 10:00, for instance, 75,599 - 36,000 gives a skip of 39,599 s. The
    // clock must stand before nine in the evening, or the span would be negative.
    skip(Seconds(21 * 3600 - 1 - clock_.localTime().secondOfDay()));
    EXPECT_EQ(client_.ask(ClientToServerMsg::REQ_CHALLEGE_REWARD), errors::ALREADY_CLAIMED.code);
    skip(1s);
    EXPECT_EQ(arenaOf(client_).rewardFlag, 0);
}

TEST_F(Contests, TheTowerIsClimbedInOrderAndResetFreeOnceADay)
{
    // With no point passed there is nothing to reset, hence 932. 931 answers a point out of turn,
    // be it too far ahead or already passed.
    EXPECT_EQ(client_.ask(ResetTower{}), 932);
    EXPECT_EQ(client_.ask(FightTowerPoint{16001}), 931);
    ASSERT_EQ(client_.ask(FightTowerPoint{16000}), 0);
    EXPECT_EQ(client_.ask(FightTowerPoint{16000}), 931);

    // The first point must not be listed, or the client would take it for unpassed.
    client_.ask(AskTower{});
    // One of ten points is passed, so nine remain listed, and the last field names the passed one.
    // After the reset it is 0 and the list has ten again.
    EXPECT_THAT(client_.last<TowerInfo>(), FieldsAre(1, 1, AllOf(SizeIs(9), Not(Contains(16000))), 16000));

    ASSERT_EQ(client_.ask(ResetTower{}), 0);
    EXPECT_THAT(client_.last<TowerInfo>(), FieldsAre(1, 2, SizeIs(10), 0));
    skip(24h);
    client_.ask(AskTower{});
    EXPECT_EQ(client_.last<TowerInfo>().resetType, TowerInfo::FREE_RESET);
}

TEST_F(Contests, AnOrderHasOneOwnerAndOutlastsItsSlot)
{
    TestClient& rival = enter("对手");
    const auto order = freeOrderOf(client_);
    ASSERT_EQ(client_.ask(AcceptBounty{order.uid}), 0);
    EXPECT_EQ(rival.last<BountyChanged>().owner.uid, client_.playerUid);
    EXPECT_EQ(rival.ask(AcceptBounty{order.uid}), 942);

    // The first order now has an owner, so this picks a different one. After half an hour the
    // accepted order is still offered, while the untaken one has gone and gets 941.
    const auto untaken = freeOrderOf(client_);
    skip(30min);
    const BountyOffer offer = offerOf(client_);
    EXPECT_EQ(client_.last<BountyChanged>().flag, BountyChanged::GONE);
    EXPECT_THAT(offer.orders, Contains(Field(&BountyOffer::Order::uid, order.uid)));
    EXPECT_EQ(client_.ask(AcceptBounty{untaken.uid}), 941);
}

TEST_F(Contests, FiveOrdersADay)
{
    for (int taken = 0; taken < 5; ++taken)
        ASSERT_EQ(client_.ask(AcceptBounty{freeOrderOf(client_).uid}), 0);
    // Lets new orders come in. If none were free, freeOrderOf would throw before the daily limit
    // could be tested.
    skip(30min);
    EXPECT_EQ(client_.ask(AcceptBounty{freeOrderOf(client_).uid}), errors::NO_TRIES_LEFT.code);
    skip(24h);
    EXPECT_EQ(offerOf(client_).acceptsLeft, 5);
}

} // namespace
} // namespace tessarune::server
