/*
 * Plays the arena and the tower through the real client screens against a server realm. A test
 * enters, taps what a player would tap, and then compares the screen with the messages sent and
 * received and with the player held by the server. Where play would take too long, arrange changes
 * the player on the server and recv hands the client a server message directly. Values that a
 * fight or purchase will change are read beforehand.
 */
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/abyss/model/AbyssModel.h"
#include "game/modules/fight/command/FightConfig.h"
#include "protocol/arena.h"
#include "protocol/tower.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"
#include "tools/drive/Screen.h"

namespace tessarune {
namespace {

using namespace testing;
using server::Currency;

class ArenaJourney : public Journey {
protected:
    // The gold frame belongs to the cell of rank 1 in the top ten, so exactly one of them means
    // that the arena's answer has arrived and its cells are built. The helpers below depend on
    // that answer.
    void SetUp() override
    {
        enter(RealmKind::Veteran);
        tap("btn_jingjichang");
        waitUntil([this] { return countOf("jj_kuang_gold") == 1; });
    }

    /// The leftmost cell holds the best rival on show.
    protocol::Ranker rival() { return standing().nearby.front(); }
    std::string rivalsName() { return rival().name.plain(); }
    // Takes the latest answer, so the result changes after a fight. It needs at least one answer
    // to have come, as back() on an empty list is undefined.
    protocol::ArenaInfo standing() { return received<protocol::ArenaInfo>().back(); }

    /// Where a cell writes a rank under its head; the rank line above the strip may show the same number.
    Rect rankInStrip(int rank)
    {
        constexpr double STRIP_TOP = 116;
        for (const drive::Item& item : drive::Screen().named(std::to_string(rank))) {
            if (item.bounds.y > STRIP_TOP)
                return item.bounds;
        }
        // Records the failure without stopping the test, so the caller goes on with an empty
        // rectangle.
        ADD_FAILURE() << "no cell shows rank " << rank;
        return {};
    }

    /// The server counts these fights, but the client is spared their replays.
    void useUpFreeFights()
    {
        // Copied before the connection is cut, because the request is used inside the offline
        // turn.
        const auto nearby = standing().nearby;
        const protocol::Body request = protocol::encode(protocol::ChallengePlayer{nearby.back().uid});
        // Calls the server's own handler fifteen times, which uses up the free fights. These
        // requests never pass through the client.
        restartAfter([&](server::Turn& turn) {
            for (int count = 0; count < 15; ++count)
                (*turn.realm.rules().handlerOf(protocol::ChallengePlayer::code))(turn, request);
        });
    }

    void restartAfter(const std::function<void(server::Turn&)>& offline)
    {
        // The realm and the uid are taken while the session still stands, and the lambda below
        // needs both after it has ended.
        server::Realm& home = realm();
        const std::string role = uid();
        driver().disconnect();
        // The server must have let the role go before its player is changed; the client then
        // starts afresh and loads the new state. It comes back outside the arena, so a test has to
        // open that again.
        waitUntil([&] { return !home.isOnline(role); });
        home.act(role, offline);
        restart();
        enter(RealmKind::Veteran);
    }
};

TEST_F(ArenaJourney, AVictoryTakesTheRivalsRank)
{
    // Strong heroes settle the battle in the player's favour, which the check of the rank needs.
    arrange([](server::Turn& turn) {
        for (server::Hero& hero : turn.player.heroes)
            hero.level = 100;
    });
    wait(5s);
    sees("15/15");
    sees("挑战了你");
    shot("arena");

    EXPECT_FALSE(isShown("jingjichang")) << "the cells stand in the plain frame, before no battle field";
    // Kept now, because after the victory the player holds this rank and rival() names someone
    // else.
    const int wanted = rival().rank;
    EXPECT_EQ(countOf(fmt::format("第{}名", wanted)), 0u) << "a cell writes its rank alone";
    tapBeside("挑战", rivalsName());
    finishBattle();
    sees("14/15");
    EXPECT_EQ(standing().rank, wanted);
    // The label for oneself must stand over the cell with the won rank, within 2 points.
    EXPECT_NEAR(boundsOf("自己").center().x, rankInStrip(wanted).center().x, 2);

    drag({900, 300}, {100, 300});
    wait(3s);
    shot("arena-top-ten");
}

TEST_F(ArenaJourney, AChallengeThatCannotLeaveRaisesNoBattleFlag)
{
    wait(5s);
    // With the connection closed the challenge cannot go out, so no battle will follow; a raised
    // flag would leave the client believing in a fight that never starts.
    connection().closeConnet();
    tapBeside("挑战", rivalsName());
    EXPECT_FALSE(fightConfig().isFighting());
}

TEST_F(ArenaJourney, TheSixteenthFightIsPaidFor)
{
    useUpFreeFights();
    tap("btn_jingjichang");
    sees("挑战一次需要消耗：");

    // One short of the price of 10. The client refuses after the confirmation, and no request goes
    // out.
    arrange([](server::Turn& turn) { turn.player[Currency::Gold] = 9; });
    tap("挑战");
    sees("确定扣除10元宝来挑战吗");
    tap("确定");
    sees("元宝不足！");
    EXPECT_THAT(sent<protocol::ChallengePlayer>(), IsEmpty());

    // Exactly the price is enough and leaves zero.
    arrange([](server::Turn& turn) { turn.player[Currency::Gold] = 10; });
    tap("挑战");
    tap("确定");
    finishBattle();
    EXPECT_EQ(player()[Currency::Gold], 0);
}

TEST_F(ArenaJourney, TheWayToTheSalaryLeadsBack)
{
    const int silver = player()[Currency::Silver];
    tap("领取俸禄");
    doesNotSee("zi_jingjichang");
    // Names the row as well as the button, so that the tap lands on the claim for one's own rank.
    tapBeside("领取", "我的排名");
    sees("今日已领");
    EXPECT_EQ(player()[Currency::Silver], silver + 80'000);

    // The first step back returns to the arena and the second leaves it; the tower button can then
    // be tapped.
    tap("buttonBack");
    sees("zi_jingjichang");
    tap("buttonBack");
    doesNotSee("zi_jingjichang");
    tap("btn_tongtianta");
}

TEST_F(ArenaJourney, AHeadOpensThePlayerMenuUnlessItIsOnesOwn)
{
    // The head lies 60 points above the rank number in its cell.
    const Point aboveTheRank{0, -60};
    tapAt(rankInStrip(standing().rank).center() + aboveTheRank);
    sees("这是自己");
    tapAt(rankInStrip(rival().rank).center() + aboveTheRank);
    sees("好友");
}

class TowerJourney : public Journey {
protected:
    void climb(std::initializer_list<const char*> points)
    {
        for (const char* point : points) {
            // The points must be given in climbing order, since a point opens only after the one
            // before it. The pause lets the strip settle before the next tap.
            tap(point);
            finishBattle();
            wait(1s);
        }
    }
};

TEST_F(TowerJourney, AClimbWithAFreeAndAPaidReset)
{
    enter(RealmKind::Veteran);
    tap("btn_tongtianta");
    sees("1-1");
    // The strip stands in a bare frame, and the open point shows its cell alone.
    EXPECT_EQ(countOf("panel_heidi"), 0u);
    const int first = dataProxy().abyssModel().MIN_POINT_ID();
    EXPECT_FALSE(isShown(resources().getStaticData("shenyuanbase", first).text("monsterIcon")));
    tap("免费重置");
    sees("不需要重置，没有战胜的关卡");
    // 1-2 is still closed, so the tap must send nothing.
    tap("1-2");
    EXPECT_THAT(sent<protocol::FightTowerPoint>(), IsEmpty());

    climb({"1-1", "1-2"});
    EXPECT_EQ(countOf("t_cell_passed"), 2u);
    shot("tower");
    tap("免费重置");
    doesNotSee("t_cell_passed");

    climb({"1-1", "1-2"});
    const int gold = player()[Currency::Gold];
    tap("元宝重置");
    // Two passed points at 20 each make 40.
    sees("本次重置2个关卡，需消耗40元宝");
    tap("确定");
    doesNotSee("t_cell_passed");
    EXPECT_EQ(player()[Currency::Gold], gold - 40);

    arrange([](server::Turn& turn) { turn.player[Currency::Stamina] = 77; });
    sees("体力：77/100");
    // The client counts from the last passed id: 16025 is the 26th point, so the next is the
    // seventh of floor 3. In the same way 16075 leads to 8-7.
    recv(protocol::TowerInfo{1, 2, {}, 16025});
    sees("3-7");
    // The floor list marks the floor reached where it stands, without scrolling to it.
    recv(protocol::TowerInfo{1, 2, {}, 16075});
    sees("8-7");
    EXPECT_TRUE(drive::Screen().named("1.通天塔第一层").at(0).inView());
}

TEST_F(TowerJourney, AResetIsTakenAtMostOnceASecond)
{
    enter(RealmKind::Veteran);
    tap("btn_tongtianta");
    climb({"1-1", "1-2"});
    tap("免费重置");
    doesNotSee("t_cell_passed");
    EXPECT_THAT(sent<protocol::ResetTower>(), SizeIs(1));

    // As though the climb had come on again at once.
    recv(protocol::TowerInfo{1, protocol::TowerInfo::FREE_RESET, {}, 16002});
    tap("免费重置");
    wait(0.5s);
    // Still one request, and no notice about an empty climb: the tap is dropped silently.
    EXPECT_THAT(sent<protocol::ResetTower>(), SizeIs(1));
    EXPECT_FALSE(isShown("不需要重置，没有战胜的关卡"));

    // Together with the wait above, a full second has now passed since the latest message, so the
    // same tap goes through.
    wait(0.5s);
    tap("免费重置");
    wait(0.5s);
    EXPECT_THAT(sent<protocol::ResetTower>(), SizeIs(2));
}

} // namespace
} // namespace tessarune
