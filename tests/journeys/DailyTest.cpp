/*
 * Plays the daily activities: bounty orders, the world boss, the escort and the boxes. Part of it
 * runs against the real server, from taking an order to its pay, and part feeds the client
 * hand-made messages or changes its model to reach states that are hard to play into. The bounty
 * cards come only when their tab is chosen, so the cases open it before they read the list.
 */
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/task/model/BountyModel.h"
#include "game/modules/worldboss/Notifications.h"
#include "game/modules/worldboss/model/WorldBossModel.h"
#include "platform/runtime/Timers.h"
#include "protocol/stages.h"
#include "protocol/tasks.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"

namespace tessarune {
namespace {

using namespace testing;

class DailyJourney : public Journey {
protected:
    void SetUp() override
    {
        enter(RealmKind::Veteran);
        wait(4s);
    }

    void openBounties()
    {
        tap("btn_richang");
        tap("btnsub_xuan");
        sees("5/5");
    }

    /// The first order on offer of that finish type.
    std::shared_ptr<BountyVo> orderOf(int finishType)
    {
        // An ownId of "0" marks an order that nobody has taken. Throwing instead of returning null
        // ends the case here and not at some later use of the pointer.
        for (const auto& order : dataProxy().bountyModel().getTaskList()) {
            if (order->finishType == finishType && order->ownId == "0")
                return order;
        }
        throw std::logic_error("no such order is on offer");
    }
};

TEST_F(DailyJourney, AStageOrderIsTakenWorkedOffAndPaid)
{
    openBounties();
    EXPECT_EQ(countOf("icon_yijie"), 1u);
    EXPECT_THAT(widthsShown("bounty_cell_di"), AllOf(SizeIs(5), Each(DoubleNear(1, 0.001))))
        << "five cards stand whole in the row";
    const auto order = orderOf(2);
    const std::string place = order->finishCondition.fuben->fubenName;

    // Every open card has the same button, so the stage's name picks the card. Taking the order
    // lowers the allowance from 5/5 to 4/5.
    tapBeside("接令", place);
    sees("成功接受悬赏令:" + order->name);
    sees("4/5");
    wait(3s);
    shot("bounties");

    tap("去做任务");
    doesNotSee("可接数量");
    wait(1s);
    // Read after the order is taken and before the battle, so that the rise checked at the end
    // covers the battle and the pay together.
    const int silver = player()[server::Currency::Silver];
    tap("BTN_GUANKA_TIAO_FIGHT");
    finishBattle();

    EXPECT_EQ(lastSent<protocol::FightStage>().stageId, order->finishVars[1]);
    EXPECT_THAT(received<protocol::BountyLeft>(), ElementsAre(FieldsAre(order->uid)));
    EXPECT_FALSE(dataProxy().bountyModel().getTask(order->uid));
    EXPECT_GT(player()[server::Currency::Silver], silver + order->reward.front().second);
}

TEST_F(DailyJourney, CardsFollowTheServersMessages)
{
    openBounties();
    for (const auto& order : dataProxy().bountyModel().getTaskList())
        recv(protocol::BountyLeft{order->uid});
    recv(protocol::BountyOffer{90, 3, {}});
    sees("本时段已经没有可接的悬赏令了");

    // The name holds a piece of markup. The card must show it letter by letter and not read it as
    // formatting.
    const protocol::BountyOwner other{"someone", PlayerText("<i>九龙道童"), 45};
    recv(protocol::BountyOffer{
        90, 3, {{"theirs", 7, 0, other}, {"mine", 9, 0, {uid(), PlayerText("我"), 60}}}});
    sees("01:30");
    const auto descriptions = drive::Screen().containing("，关卡");
    ASSERT_FALSE(descriptions.empty());
    EXPECT_EQ(descriptions.front().node->size(), Size(140, 150));
    sees("<i>九龙道童正在做这个任务");
    EXPECT_FALSE(isShown("本时段已经没有可接的悬赏令了"));
    EXPECT_LT(boundsOf("去做任务").x, boundsOf("icon_yijie").x);
    shot("bounties-taken");
    // The offer runs for 90 seconds, shown as 01:30. After 95 the clock has to stand at 00:00 and
    // not run below it.
    wait(95s);
    sees("00:00");

    tap("去做任务");
    sees("我的排名");
}

TEST_F(DailyJourney, TheBountyTabAsksForTheOfferEachTimeItIsChosen)
{
    tap("btn_richang");
    sees("状态：");
    forgetTraffic();
    tap("btnsub_xuan");
    sees("5/5");
    // A tap on the tab already chosen asks for nothing. Only leaving it for another and coming
    // back sends the second request.
    tap("btnsub_xuan");
    wait(1s);
    EXPECT_THAT(sent<protocol::AskBounties>(), SizeIs(1));

    tap("btnsub_boss");
    tap("btnsub_xuan");
    wait(1s);
    EXPECT_THAT(sent<protocol::AskBounties>(), SizeIs(2));
}

TEST_F(DailyJourney, TheTabsDescribeTheirActivitiesAndRespectTheLevel)
{
    // A tab is its texts and its button in the panel's frame, with no battle field or figure behind them.
    const auto showsOnlyItsTexts = [this] {
        for (const char* picture : {"worldbossfightbg", "90001", "90003", "90009", "npc0019", "npc0063"})
            EXPECT_FALSE(isShown(picture)) << picture;
    };
    // One level below the 25 that bounties need: the tab then names the level and does not ask the
    // server for an offer.
    arrange([](server::Turn& turn) { turn.player.main().level = 24; });
    forgetTraffic();
    tap("btn_richang");
    sees("状态：还未开始");
    showsOnlyItsTexts();
    shot("daily-boss");
    tap("进入");
    sees("世界BOSS还没有开始");

    tap("btnsub_xuan");
    sees("25级");
    EXPECT_THAT(sent<protocol::AskBounties>(), IsEmpty());
    wait(4s);
    tap("btnsub_husong");
    sees("开始护送");
    showsOnlyItsTexts();
    shot("daily-escort");
    tap("btnsub_baoxiang");
    sees("宝箱争夺战");
    showsOnlyItsTexts();
    shot("daily-boxes");
    tap("buttonBack");
    sees("btn_richang");
}

TEST_F(DailyJourney, TheBossCountdownStaysOnItsLineAtZero)
{
    tap("btn_richang");
    WorldBossModel& boss = dataProxy().worldBossModel();
    boss.state = 1;
    boss.countDown = 125;
    // The countdown is measured from this moment. 125 seconds read 02:05; 30 seconds later 95 are
    // left, or 01:35; after 130 in all the time is up and the line holds at 00:00.
    boss.cdStartTimer = millis();
    sendNotification(worldboss::WORLD_BOSS_ENTRY_UPDATE);
    sees("BOSS战还有02:05开始");

    wait(30s);
    tap("进入");
    sees("01:35后开始");
    wait(100s);
    sees("BOSS战还有00:00开始");

    boss.state = 2;
    sendNotification(worldboss::WORLD_BOSS_ENTRY_UPDATE);
    sees("状态：正在战斗中");
}

} // namespace
} // namespace tessarune
