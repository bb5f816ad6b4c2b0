/*
 * Pins the bytes of the card, fragment and robbery messages: requests are encoded and compared
 * with hex, and answers are decoded from it. Small distinct numbers make swapped fields show up.
 */
#include "platform/formats/Convert.h"
#include "protocol/fragments.h"
#include "protocol/workshop.h"

#include <gmock/gmock.h>

namespace tessarune::protocol {
namespace {

using namespace testing;

TEST(CardLayout, Requests)
{
    EXPECT_EQ(encode(CombineCards{"a", {"b"}, CombineCards::Kind::Refine}),
              fromHex("0001 61 00000001 0001 62 00000003"));
    // The first number decides what follows it: an entry of kind 1 writes its string and leaves
    // out 1010, while one of kind 2 writes 1151 (0x47f) and leaves out "card".
    EXPECT_EQ(encode(DecomposeHeroes{{{1, "h", 1010}, {2, "card", 1151}}}),
              fromHex("00000002 00000001 0001 68 00000002 0000047f"));
    EXPECT_EQ(encode(RobFragment{"u", 40000}), fromHex("0001 75 00009c40"));
}

TEST(CardLayout, Messages)
{
    const PlayerText name("n");
    EXPECT_THAT(decode<BoxOpened>(fromHex("00000008 00009c40 00000003")), FieldsAre(8, 40000, 3));
    EXPECT_THAT(decode<FragmentList>(fromHex("00000001 0001 75 00009c40 00000002")).stacks,
                ElementsAre(FieldsAre("u", 40000, 2)));

    const auto counters =
        decode<RobAttempts>(fromHex("00000001 00000002 0001 75 0001 6e 00000003 00000004 00000005"));
    // The 3 on the wire is read but not compared: level and seconds are the 4 and 5 after it.
    EXPECT_THAT(std::tie(counters.attempts, counters.secondsToNext, counters.protectorUid,
                         counters.protectorName, counters.protectorLevel, counters.protectedSeconds),
                FieldsAre(1, 2, "u", name, 4, 5));

    const RobTarget target =
        decode<RobTargets>(fromHex("00000001 0001 75 0001 6e 00000001 00000002 00000003")).list.at(0);
    // Tying names the members, so the check does not depend on the order in which the struct
    // declares them.
    EXPECT_THAT(std::tie(target.uuid, target.name, target.modelId, target.lv, target.power),
                FieldsAre("u", name, 1, 2, 3));

    const auto report =
        decode<RobEvents>(fromHex("00000009 00000001 0001 75 0001 6e 00000002 00000003 00000001 0001 37"));
    const RobEvent& event = report.events.at(0);
    EXPECT_THAT(std::tie(report.unread, event.name, event.level, event.chipModelId, event.result, event.time),
                FieldsAre(9, name, 2, 3, 1, "7"));
}

} // namespace
} // namespace tessarune::protocol
