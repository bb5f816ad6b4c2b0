/*
 * Sends server messages about bounties, tasks, stages and the arena through their commands and
 * checks the models and the notices that result. Records and notices come from the shared fixture,
 * and the constructor here adds only the routes these messages need. A test sends a message with
 * `receive`, reads the model through the data proxy and compares the notices gathered since the
 * last `takeNotices`, which empties the list.
 */
#include "game/modules/challenge/command/ChallengeCommand.h"
#include "game/modules/challenge/model/ChallengeModel.h"
#include "game/modules/instance/command/InstanceCommand.h"
#include "game/modules/instance/model/GuanKaModel.h"
#include "game/modules/task/command/BountyCommand.h"
#include "game/modules/task/command/TaskCommand.h"
#include "game/modules/task/model/BountyModel.h"
#include "game/modules/task/model/TaskModel.h"
#include "game/modules/task/model/TaskUtil.h"
#include "platform/bus/Facade.h"
#include "protocol/arena.h"
#include "protocol/stages.h"
#include "protocol/tasks.h"
#include "tests/game/records/RecordsFixture.h"

namespace tessarune {
namespace {

using namespace testing;

/// Rows of "xuanshangling", by quality.
constexpr int QUALITY_1 = 1;
constexpr int QUALITY_2 = 3;
constexpr int QUALITY_4 = 7;
constexpr int QUALITY_5 = 8;

// The uid decides who owns an order: "0" stands for nobody, and the empty uid in the first test is
// read the same way.
const protocol::BountyOwner NOBODY{"0", {}, 0, 0};
// The last value is the protection time; 60 here becomes 60000 in the model.
const protocol::BountyOwner RIVAL{"rival", PlayerText("对手"), 45, 60};
// The uid is that of the fixture's leader, which is what makes an order the player's own.
const protocol::BountyOwner ME{"me", PlayerText("玩家"), 10, 0};

/// The commands alone, without the screens that would answer what they send.
class ProgressMessages : public RecordsTest {
protected:
    ProgressMessages()
    {
        Facade& facade = Facade::getInstance();
        for (const MessageCode code : {4145, 4146, 4147, 4148})
            facade.registerCommand<BountyCommand>(SocketManager::messageName(code));
        for (const MessageCode code : {4040, 4041, 4042})
            facade.registerCommand<TaskCommand>(SocketManager::messageName(code));
        facade.registerCommand<ChallengeCommand>(SocketManager::messageName(4043));
        for (const MessageCode code : {4078, 4704, 4705})
            facade.registerCommand<InstanceCommand>(SocketManager::messageName(code));
        // The base has been listening since its own constructor ran, so whatever it gathered is
        // thrown away and each test starts with an empty list.
        takeNotices();
    }

    static BountyModel& bounties() { return dataProxy().bountyModel(); }

    // The uids in the model's own order, so a test can check the order and the content at once.
    static std::vector<std::string> listed()
    {
        std::vector<std::string> uids;
        for (const auto& order : bounties().getTaskList())
            uids.push_back(order->uid);
        return uids;
    }
};

TEST_F(ProgressMessages, AnOfferAddsToTheOrdersHeldAndPutsTheOwnFirst)
{
    receive(protocol::BountyOffer{300, 4, {{"low", QUALITY_1, 0, ME}, {"mid", QUALITY_2, 0, NOBODY}}});
    receive(protocol::BountyOffer{
        300,
        3,
        {{"high", QUALITY_4, 0, RIVAL}, {"top", QUALITY_5, 0, {"", {}, 0, 0}}, {"bad", 999, 0, NOBODY}}});

    // "low" leads as the player's own despite the lowest quality; the rest go down by quality, 5,
    // 4 and 2. "bad" is left out because 999 is not a row of the table.
    EXPECT_THAT(listed(), ElementsAre("low", "top", "high", "mid"));
    // The later offer's 3 replaces the 4, while its orders are added to those held.
    EXPECT_EQ(bounties().currentTuneNum, 3);
    const auto& low = *bounties().getTask("low");
    EXPECT_TRUE(low.isMyself);
    // An order with an owner counts as taken and not yet complete, whether the owner is the player
    // or a rival; one without an owner is not accepted.
    EXPECT_EQ(low.state, TaskUtil::STATE_UNCOMPLETE);
    EXPECT_EQ(bounties().getTask("top")->state, TaskUtil::STATE_UNACCEPT);
    EXPECT_EQ(bounties().getTask("high")->state, TaskUtil::STATE_UNCOMPLETE);
    EXPECT_FALSE(bounties().getTask("high")->isMyself);
    EXPECT_EQ(bounties().getTask("high")->protectTime, 60000);
    EXPECT_THAT(bounties().getTask("mid")->reward, SizeIs(9));
    EXPECT_THAT(takeNotices(), Contains("TaskMediatorRESET").Times(2));
}

TEST_F(ProgressMessages, AnOfferBeforeTheMainRoleOnlyTakesItsCounts)
{
    // Without a main role it cannot be told which orders are the player's own.
    dataProxy().mainRoleVo = nullptr;
    receive(protocol::BountyOffer{90, 2, {{"mid", QUALITY_2, 0, NOBODY}}});

    EXPECT_EQ(bounties().currentTuneNum, 2);
    EXPECT_EQ(bounties().remainRereshTime, 90);
    EXPECT_THAT(listed(), IsEmpty());
    // Not even the reset notice is sent, although the counts have changed.
    EXPECT_THAT(takeNotices(), IsEmpty());

    // The orders are not read then, so an offer that holds only its counts is taken too.
    const protocol::Body counts{0, 0, 0, 45, 0, 0, 0, 1};
    // `receive` encodes a whole message, so a body that ends after the counts has to be sent by
    // hand.
    sendNotification(Notification<protocol::Packet>{SocketManager::messageName(4145)}, {4145, counts});
    EXPECT_EQ(bounties().remainRereshTime, 45);
    EXPECT_EQ(bounties().currentTuneNum, 1);
}

TEST_F(ProgressMessages, ChangesReachOnlyTheOrdersHeld)
{
    receive(protocol::BountyOffer{300, 5, {{"a", QUALITY_1, 0, NOBODY}, {"b", QUALITY_2, 0, NOBODY}}});
    takeNotices();

    // No order of this uid is held, so nothing changes and no screen is told.
    receive(protocol::BountyChanged{"elsewhere", QUALITY_1, protocol::BountyChanged::GONE, RIVAL});
    EXPECT_THAT(takeNotices(), IsEmpty());

    // The new owner alone moves the order from not accepted to not complete.
    receive(protocol::BountyChanged{"a", QUALITY_1, protocol::BountyChanged::UPDATED, RIVAL});
    EXPECT_EQ(bounties().getTask("a")->state, TaskUtil::STATE_UNCOMPLETE);
    EXPECT_EQ(bounties().getTask("a")->ownName.plain(), "对手");
    receive(protocol::BountyChanged{"b", QUALITY_2, protocol::BountyChanged::GONE, NOBODY});
    EXPECT_FALSE(bounties().getTask("b"));
    EXPECT_THAT(takeNotices(), ElementsAre("TaskMediatorUPDATE_BOUNTY_CELL", "TaskMediatorDEL_BOUNTY_CELL"));

    // The count of an answer is taken even for an order that is no longer held.
    receive(protocol::BountyAccepted{1, "gone", 0});
    EXPECT_EQ(bounties().currentTuneNum, 1);
    // Unlike the change for "elsewhere" above, this sends its notice even though no such order is
    // held.
    receive(protocol::BountyLeft{"gone"});
    EXPECT_THAT(takeNotices(), ElementsAre("TaskMediatorUPDATE_BOUNTY_NUM", "TaskMediatorDEL_BOUNTY_CELL"));
}

TEST_F(ProgressMessages, TheTaskChainMovesOnAndKeepsWhatItWasGiven)
{
    TaskModel& tasks = dataProxy().taskModel();
    receive(protocol::CurrentTask{12000, TaskUtil::STATE_UNCOMPLETE});
    // The newer task becomes the current one, but the earlier stays in the model.
    receive(protocol::CurrentTask{12001, TaskUtil::STATE_UNCOMPLETE});
    EXPECT_TRUE(tasks.has(12000));
    EXPECT_EQ(tasks.currentMainTaskId, 12001);

    // The same id twice means that the task stays and only its state changes.
    receive(protocol::TaskStateUpdate{12001, 12001, TaskUtil::STATE_COMPLETE});
    EXPECT_EQ(tasks.getTask(12001)->state, TaskUtil::STATE_COMPLETE);
    // Two different ids move the chain on: the first task is removed and the second becomes the
    // current one.
    receive(protocol::TaskStateUpdate{12001, 12002, TaskUtil::STATE_UNCOMPLETE});
    EXPECT_FALSE(tasks.has(12001));
    EXPECT_EQ(tasks.currentMainTaskId, 12002);
    // 12005 was not held before, so the update has to create it, with its name filled in, although
    // the message carries none.
    receive(protocol::TaskStateUpdate{12005, 12005, TaskUtil::STATE_COMPLETE});
    ASSERT_TRUE(tasks.has(12005));
    EXPECT_FALSE(tasks.getTask(12005)->name.empty());

    takeNotices();
    // The notice is sent even for a task that was never held.
    receive(protocol::TaskRemoved{99});
    EXPECT_THAT(takeNotices(), ElementsAre("TaskMediatorREMOVE"));
}

TEST_F(ProgressMessages, StarsReplaceTheirMapWhileFightsAndClaimsAddToWhatIsKnown)
{
    GuanKaModel& stages = dataProxy().guankaModel();
    const auto stage = [&](int id) { return stages.getGuanKaVoById(id); };
    // -1 stands for a stage nothing is known about yet, as distinct from one with 0 stars.
    EXPECT_EQ(stage(10101)->stars, -1);
    EXPECT_EQ(stage(10101)->fightNum(), 0);

    receive(protocol::StageStars{{{10101, 3, 2}, {10102, 0, 4}, {99, 2, 7}}});
    // The star map now holds only what this message names, yet the record of 10101 keeps the 3
    // stars and 2 fights it was given before.
    receive(protocol::StageStars{{{10102, 1, 5}}});
    EXPECT_THAT(stages.starMap().keys(), ElementsAre(10102));
    EXPECT_EQ(stage(10101)->stars, 3);
    EXPECT_EQ(stage(10101)->fightNum(), 2);
    EXPECT_EQ(stage(10102)->stars, 1);
    EXPECT_EQ(stage(10102)->fightNum(), 5);
    // The count for 99 is kept by id in its own map and outlives the second message, which does
    // not mention it.
    EXPECT_EQ(stages.fightNumMap.getOr(99), 7);
    // An empty message empties the map too, while the stage's record still keeps its star.
    receive(protocol::StageStars{});
    EXPECT_EQ(stages.starMap().size(), 0);
    EXPECT_EQ(stage(10102)->stars, 1);

    receive(protocol::StarRewardStates{{{1, GuanKaModel::REWARD_CLAIMED}, {1002, 0}}});
    // Says nothing of reward 1, which must stay claimed: these states are merged, not replaced.
    // Reward 2 was never named and reads as unclaimed.
    receive(protocol::StarRewardStates{{{1002, GuanKaModel::REWARD_CLAIMED}}});
    EXPECT_EQ(stages.getStarRewardState(1), GuanKaModel::REWARD_CLAIMED);
    EXPECT_EQ(stages.getStarRewardState(1002), GuanKaModel::REWARD_CLAIMED);
    EXPECT_EQ(stages.getStarRewardState(2), GuanKaModel::REWARD_UNCLAIMED);

    receive(protocol::StageReach{10105, 10106});
    EXPECT_EQ(stages.arriveId, 10105);
    EXPECT_EQ(stages.canSeeId, 10106);
    // Three star messages, the empty one included, and two reward messages make five notices; the
    // reach message adds none.
    EXPECT_THAT(takeNotices(),
                ElementsAre("InstanceMediator.UPDATE_STAR_NUM", "InstanceMediator.UPDATE_STAR_NUM",
                            "InstanceMediator.UPDATE_STAR_NUM",
                            "InstanceMediator.UPDATE_THREESTAR_REWARD_STATE",
                            "InstanceMediator.UPDATE_THREESTAR_REWARD_STATE"));
}

TEST_F(ProgressMessages, TheTopTenAreSortedByRankAsNumbers)
{
    const auto ranker = [](int rank) { return protocol::Ranker{"p", PlayerText("甲"), 1000, 10, 100, rank}; };
    // Sent out of order and with a 10 among them: sorted as text, 10 would come between 1 and 2.
    receive(protocol::ArenaTopTen{{ranker(7), ranker(1), ranker(10), ranker(2), ranker(9)}});

    std::vector<int> ranks;
    for (const RankerVo& vo : dataProxy().challengeModel().topTenArr) {
        EXPECT_TRUE(vo.isTopTen);
        ranks.push_back(vo.rank);
    }
    EXPECT_THAT(ranks, ElementsAre(1, 2, 7, 9, 10));
}

} // namespace
} // namespace tessarune
