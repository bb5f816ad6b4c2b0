/*
 * Tests fighting and sweeping stages, the tasks and star rewards that follow from them, and how
 * hard the stages are. Rules are tested with requests from a client, while difficulty is measured
 * by running battles straight inside a Turn. The newcomer fixture starts with nothing passed, so
 * recordStars is used there to open later stages; the veteran has passed everything up to 10706.
 */
#include "protocol/stages.h"
#include "protocol/battle.h"
#include "protocol/tasks.h"
#include "server/features/Rewards.h"
#include "server/features/Stages.h"
#include "server/world/Roles.h"
#include "server/world/Turn.h"
#include "tests/support/ServerTest.h"

#include <gmock/gmock.h>

namespace tessarune::server {
namespace {

using namespace testing;
using namespace protocol;

constexpr int FIRST_STAGE = 10101;

// The monsters are built once and reused for each battle; won() adds 1 or 0, so the result lies
// between 0 and battles.
int victoriesOver(Turn& turn, int groupId, int battles)
{
    const Team monsters = monstersOf(turn.tables, turn.tables.row("monstergroup", groupId));
    int won = 0;
    for (int count = 0; count < battles; ++count)
        won += Battle(turn, monsters).won();
    return won;
}

using NewcomerStages = ServerTest;
using VeteranStages = VeteranServerTest;

TEST_F(NewcomerStages, EveryLeaderWinsTheTutorialsStagesEvenAloneAndUnarmed)
{
    constexpr int BATTLES = 25;
    for (const Row& leader : tables_["role"]) {
        realm_.transact([&] {
            Turn turn(realm_, makeRole(realm_, PlayerText("新人" + leader.key()), leader.id()));
            for (int stage = FIRST_STAGE; stage < FIRST_STAGE + 5; ++stage) {
                // All 25 battles have to be won, so a stage that is lost only now and then is
                // still likely to show up.
                EXPECT_EQ(victoriesOver(turn, stage, BATTLES), BATTLES) << leader.id() << " at " << stage;
                // These battles are not fought through requests, so the experience is added by
                // hand; the leader then meets the next stage at the level a player would have.
                turn.gainExp(tables_.row("monstergroup", stage).integer("rewardExp"));
            }
        });
    }
}

TEST_F(NewcomerStages, TheFirstFiveStagesAndTheirTaskLeadToLevelFive)
{
    TestClient& client = enter();
    std::vector<int> levels;
    for (int stage = FIRST_STAGE; stage < FIRST_STAGE + 5; ++stage) {
        ASSERT_EQ(client.ask(FightStage{stage}), 0);
        // The battle report has to come before any other message about the fight.
        EXPECT_EQ(client.codes().front(), BattleReport::code);
        // Task 12000 is complete after the third stage. It is handed in before the level is noted,
        // so its reward counts towards the third and later entries.
        if (stage == 10103) {
            client.ask(AskStarRewards{});
            EXPECT_THAT(client.last<TaskStateUpdate>(), FieldsAre(12000, 12000, 1));
            ASSERT_EQ(client.ask(HandInTask{12000}), 0);
        }
        levels.push_back(playerOf(client).level());
    }
    EXPECT_THAT(levels, ElementsAre(2, 3, 3, 4, 5));
}

TEST_F(NewcomerStages, NothingCanBeSkipped)
{
    TestClient& client = enter();
    const Player before = playerOf(client);

    EXPECT_EQ(client.ask(FightStage{10102}), 901);
    EXPECT_EQ(client.ask(FightStage{20101}), errors::LEVEL_TOO_LOW.code);
    EXPECT_EQ(client.ask(FightStage{7}), errors::NOT_FOUND.code);
    EXPECT_EQ(client.ask(SweepStage{FIRST_STAGE, 1}), 902);
    EXPECT_EQ(client.ask(ClaimStarReward{1}), 903);
    EXPECT_EQ(client.ask(HandInTask{12000}), 911);
    // A task further along the chain is refused with the same code as one that is not yet
    // complete.
    EXPECT_EQ(client.ask(HandInTask{12003}), 911);
    EXPECT_TRUE(playerOf(client) == before);
}

TEST_F(NewcomerStages, ADefeatCostsStaminaAndLeavesTheStageUnreported)
{
    TestClient& client = enter();
    // One star on 10808 is enough to open 10809, which is too hard for a newcomer.
    arrange(client, [](Turn& turn) { recordStars(turn, 10808, 1); });

    // A lost fight is still a granted request, so the answer is 0; the defeat shows in the
    // experience, which stays 0, and in the star list, which lacks 10809.
    ASSERT_EQ(client.ask(FightStage{10809}), 0);
    EXPECT_EQ(playerOf(client)[Currency::Stamina], 95);
    EXPECT_EQ(playerOf(client).main().exp, 0);
    client.ask(AskStageStars{});
    EXPECT_THAT(client.last<StageStars>().stages, ElementsAre(FieldsAre(10808, 1, 0)));
}

TEST_F(NewcomerStages, ATaskIsPaidOnceHoweverOftenItIsHandedIn)
{
    TestClient& client = enter();
    arrange(client, [](Turn& turn) { recordStars(turn, 10103, 3); });
    const int silver = playerOf(client)[Currency::Silver];

    ASSERT_EQ(client.ask(HandInTask{12000}), 0);
    EXPECT_THAT(client.last<TaskStateUpdate>(), FieldsAre(12000, 12001, 0));
    // Handing the task in again is answered with 0 and not with an error, so only the silver can
    // show that it was paid once.
    ASSERT_EQ(client.ask(HandInTask{12000}), 0);
    EXPECT_EQ(playerOf(client)[Currency::Silver],
              silver + tables_.row("task", 12000).integer("rewardSilver"));
}

TEST_F(VeteranStages, SweepsCountTowardsALimitThatEndsWithTheDay)
{
    TestClient& client = enter();
    // One request may ask for 1 to 5 fights; these values lie just outside, or below zero.
    for (const int fights : {0, -1, 6})
        EXPECT_EQ(client.ask(SweepStage{10103, fights}), errors::NOT_ALLOWED.code);
    ASSERT_EQ(client.ask(SweepStage{10103, 5}), 0);
    EXPECT_THAT(client.last<SweepResults>().results, SizeIs(5));
    ASSERT_EQ(client.ask(SweepStage{10103, 4}), 0);
    // 5 + 4 = 9 fights are done and 2 more would make 11, so the request is refused as a whole.
    // The stamina confirms it: nine fights at 5 each take 100 down to 55.
    EXPECT_EQ(client.ask(SweepStage{10103, 2}), errors::NO_TRIES_LEFT.code);
    EXPECT_EQ(playerOf(client)[Currency::Stamina], 55);

    skip(24h);
    // The new day resets the count to 0 but leaves the three stars.
    EXPECT_THAT(client.last<StageStars>().stages, Contains(FieldsAre(10103, 3, 0)));
    EXPECT_EQ(client.ask(SweepStage{10103, 2}), 0);
}

TEST_F(VeteranStages, APerfectChapterPaysOnce)
{
    TestClient& client = enter();
    const int gold = playerOf(client)[Currency::Gold];

    EXPECT_EQ(client.ask(ClaimStarReward{2}), 903);
    EXPECT_EQ(client.ask(ClaimStarReward{1}), 0);
    // The gold below has risen by 100 once, so neither refusal paid anything.
    EXPECT_EQ(client.ask(ClaimStarReward{1}), errors::ALREADY_CLAIMED.code);
    EXPECT_EQ(playerOf(client)[Currency::Gold], gold + 100);
}

TEST_F(VeteranStages, AVeteranCanGoOnButNotToTheEnd)
{
    // The checks run inside the turn, as hasPassedStage and the battles need one. The veteran must
    // win all five battles at the next stage and lose all five at 20909.
    arrange(enter(), [](Turn& turn) {
        EXPECT_TRUE(hasPassedStage(turn, 10706));
        EXPECT_FALSE(hasPassedStage(turn, 10707));
        EXPECT_EQ(victoriesOver(turn, 10707, 5), 5);
        EXPECT_EQ(victoriesOver(turn, 20909, 5), 0);
    });
}

} // namespace
} // namespace tessarune::server
