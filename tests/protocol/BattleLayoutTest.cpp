/*
 * Pins the bytes of battle reports and of the formation in both directions, with hex written by
 * hand. Reports arrive as JSON text in a string and are not parsed here.
 */
#include "platform/formats/Convert.h"
#include "protocol/battle.h"
#include "protocol/formation.h"

#include <gmock/gmock.h>

namespace tessarune::protocol {
namespace {

using namespace testing;

TEST(BattleLayout, Reports)
{
    EXPECT_EQ(decode<BattleReport>(fromHex("0002 7b7d")).json, "{}");
    EXPECT_THAT(decode<BattleReportList>(fromHex("00000002 0000000b 0000000c")).reportIds,
                ElementsAre(11, 12));
    EXPECT_THAT(decode<SweepResults>(fromHex("00000002 0001 31 0002 7b7d")).results, ElementsAre("1", "{}"));
    EXPECT_EQ(encode(FetchBattleReport{11}), fromHex("0000000b"));
}

TEST(BattleLayout, TheFormationComesInPairs)
{
    // The count is of pairs, not of values, and a hero at place 0 stays in the list.
    EXPECT_THAT(decode<Formation>(fromHex("00000002 0001 61 00000004 0001 62 00000000")).places,
                ElementsAre(FieldsAre("a", 4), FieldsAre("b", 0)));
    EXPECT_EQ(encode(PlaceHero{"a", 7}), fromHex("0001 61 00000007"));
}

} // namespace
} // namespace tessarune::protocol
