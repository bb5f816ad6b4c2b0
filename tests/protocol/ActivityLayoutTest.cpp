/*
 * Pins the byte layout of the boss, escort, idle, exploring and beast messages by decoding
 * hand-written hex and comparing the fields in order. Numbers are big-endian, a string follows a
 * 16-bit byte length, and these lists follow a 32-bit count.
 */
#include "platform/formats/Convert.h"
#include "protocol/beast.h"
#include "protocol/escort.h"
#include "protocol/exploration.h"
#include "protocol/idle.h"
#include "protocol/worldboss.h"

#include <gmock/gmock.h>

namespace tessarune::protocol {
namespace {

using namespace testing;

template <class Message>
Message read(const std::string& hex)
{
    return decode<Message>(fromHex(hex));
}

TEST(ActivityLayout, BossMap)
{
    EXPECT_THAT(read<BossMonsters>("00000001 0001 67 0001 6e 00000e7d 00000002 00000003 00000004 00000001 "
                                   "00000005 00000006")
                    .monsters,
                ElementsAre(FieldsAre("g", "n", 3709, 2, 3, 4, true, 5, 6)));
    EXPECT_THAT(read<BossRanking>("00000001 0001 75 0001 6e 00000014 00000400").rows,
                ElementsAre(FieldsAre("u", PlayerText("n"), 20, 1024)));
    // The position is two 16-bit numbers, 003a and 000e, between 32-bit ones.
    EXPECT_THAT(read<SceneBoxes>("00000001 0001 62 00000001 003a 000e 0000003c").boxes,
                ElementsAre(FieldsAre("b", 1, 58, 14, 60)));
    EXPECT_THAT(read<BoxOpeners>("00000001 0001 75 0000000a 0000003c 0001 62").openers,
                ElementsAre(FieldsAre("u", 10, 60, "b")));
}

TEST(ActivityLayout, Escorts)
{
    EXPECT_THAT(
        read<EscortInfo>("00000001 00000002 00000003 00000001 0001 75 0001 6e 0000002d 000003e8 "
                         "00000c84 00000258 00000002 00000001 00000000"),
        FieldsAre(1, 2, 3, ElementsAre(FieldsAre("u", PlayerText("n"), 45, 1000, 3204, 600, 2, 1, 0))));
    // A request without a choice still writes one zero byte.
    EXPECT_EQ(encode(StartEscort{}), fromHex("00"));
}

TEST(ActivityLayout, IdleSlotsAndExploring)
{
    // Two seats follow each other without a count. The free one is not left out but has the uuid
    // "0", an empty name and zeros.
    const auto slot =
        read<IdleSlot>("0001 37 00000190 0001 75 0001 6e 0000001e 000003e8 00000002 00000e10 0000003c "
                       "0001 30 0000 00000000 00000000 00000000 00000000 00000000");
    EXPECT_THAT(slot, FieldsAre("7", 400, FieldsAre("u", PlayerText("n"), 30, 1000, 2, 3600, 60),
                                Field(&IdleSeat::uuid, "0")));
    // The member not given here is written as 1.
    EXPECT_EQ(encode(TakeIdleSeat{"7"}), fromHex("0001 37 00000001"));
    EXPECT_THAT(read<ExploreOutcome>("00000002 00000064 00000032 0000000d 00000001 00009c40"),
                FieldsAre(2, 100, 50, FindKind::Fragment, 1, 40000));
}

TEST(ActivityLayout, TheBeastsCountersMayBreakOffAnywhere)
{
    // Two hex digits make a byte, so the zeros stand for 12 bytes before the id and 60 after the
    // 7. The counters run to the end of the body: 20 and 3 are kept, and the last two bytes, half
    // a number, are dropped without an error.
    const auto info = read<BeastInfo>(std::string(24, '0') + "0001 62 0000000b 00000005 00000007" +
                                      std::string(120, '0') + "00000014 00000003 0000");
    EXPECT_THAT(info, FieldsAre(_, "b", 11, 5, 7, _, FieldsAre(ElementsAre(20, 3))));
    // The 7 comes before 11 and 5 here, unlike in BeastInfo. With nothing after them, the counters
    // are empty.
    EXPECT_THAT(read<BeastChanged>("0001 62 00000007 0000000b 00000005"),
                FieldsAre("b", 7, 11, 5, FieldsAre(IsEmpty())));
}

} // namespace
} // namespace tessarune::protocol
