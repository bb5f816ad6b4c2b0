/*
 * Pins the bytes of stage, task, bounty, arena and tower messages. Ids are written in hex on the
 * wire and in decimal in the expectations, such as 00002775 for stage 10101.
 */
#include "platform/formats/Convert.h"
#include "protocol/arena.h"
#include "protocol/stages.h"
#include "protocol/tasks.h"
#include "protocol/tower.h"

#include <gmock/gmock.h>

namespace tessarune::protocol {
namespace {

using namespace testing;

template <class Message>
Message read(const std::string& hex)
{
    return decode<Message>(fromHex(hex));
}

TEST(StageLayout, StarsAndSweep)
{
    EXPECT_THAT(read<StageStars>("00000001 00002775 00000003 00000007").stages,
                ElementsAre(FieldsAre(10101, 3, 7)));
    EXPECT_THAT(read<StarRewardStates>("00000001 000003ea 00000001").chapters,
                ElementsAre(FieldsAre(1002, 1)));
    EXPECT_EQ(encode(SweepStage{.stageId = 10101, .fights = 5}), fromHex("00002775 00000005"));
}

TEST(StageLayout, TasksAndBounties)
{
    // Both bounty messages end an entry with the same owner record, so its bytes and its matcher
    // are shared.
    const std::string owner = "0002 7031 0001 6e 0000002d 00000009";
    const auto isOwner = FieldsAre("p1", PlayerText("n"), 45, 9);

    EXPECT_THAT(read<TaskStateUpdate>("00002ee0 00002ee1 00000001"), FieldsAre(12000, 12001, 1));
    EXPECT_THAT(read<BountyOffer>("0000012c 00000004 00000001 0001 61 00000007 00000008" + owner),
                FieldsAre(300, 4, ElementsAre(FieldsAre("a", 7, 8, isOwner))));
    EXPECT_THAT(read<BountyChanged>("0001 61 00000007 00000001" + owner), FieldsAre("a", 7, 1, isOwner));
    EXPECT_THAT(read<BountyAccepted>("00000003 0001 61 00000008"), FieldsAre(3, "a", 8));
}

TEST(StageLayout, ArenaInfoWithItsTimeInTwoHalves)
{
    // The time comes as a high and a low 32-bit half: 1 * 4294967296 + 2147483648 = 6442450944.
    // The low half has its top bit set on purpose, as reading it as a negative number would give
    // 2147483648.
    const ArenaInfo info = read<ArenaInfo>("00000018 00000002 00000001 00000017"
                                           "00000001 00000005 0001 6e 00000001 00000023 00000001 80000000"
                                           "00000001 0001 75 0001 6d 000003e8 0000003c 00000400 0000000e");

    EXPECT_THAT(info,
                FieldsAre(24, 2, 1, 23, ElementsAre(FieldsAre(5, PlayerText("n"), 1, 35, 6'442'450'944)),
                          ElementsAre(FieldsAre("u", PlayerText("m"), 1000, 60, 1024, 14))));
}

TEST(StageLayout, TowerInfoEndsWithTheLastPassedPoint)
{
    // The count of 2 covers only 16008 and 16009; the number after the list is a field of its own.
    EXPECT_THAT(read<TowerInfo>("00000001 00000002 00000002 00003e88 00003e89 00003e87"),
                FieldsAre(1, 2, ElementsAre(16008, 16009), 16007));
}

} // namespace
} // namespace tessarune::protocol
