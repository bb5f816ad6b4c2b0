/*
 * Pins the bytes of the tavern's offer, the star map and the requests around them. Lists of
 * varying length have a count before them, and nested records are written in place.
 */
#include "platform/formats/Convert.h"
#include "protocol/growth.h"
#include "protocol/tavern.h"

#include <gmock/gmock.h>

namespace tessarune::protocol {
namespace {

using testing::ElementsAre;

TEST(HeroGrowthLayout, TheTavernsOffer)
{
    // Two heroes come after their count, but the four souls have none: the 00000001 is already the
    // first soul.
    const auto offer = decode<TavernOffer>(
        fromHex("00000002 000003f2 000003fc  00000001 00000002 00000003 00000004  00001c20"));
    EXPECT_THAT(offer.heroes, ElementsAre(1010, 1020));
    EXPECT_THAT(offer.souls, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(offer.secondsToRefresh, 7200);
}

TEST(HeroGrowthLayout, TheStarMap)
{
    const auto map =
        decode<StarMap>(fromHex("00000002 0002 6831 00000002 00000011 00000001 0000001b 000000c8"));
    EXPECT_EQ(map.owner.who, 2);
    EXPECT_EQ(map.owner.uid, "h1");
    EXPECT_EQ(map.position, 17);
    ASSERT_EQ(map.totals.size(), 1u);
    EXPECT_EQ(map.totals[0].key, 27);
    EXPECT_EQ(map.totals[0].value, 200);
}

TEST(HeroGrowthLayout, TheRequests)
{
    // The second number is a default of 1 that the caller did not give.
    EXPECT_EQ(encode(BuySouls{3}), fromHex("00000003 00000001"));
    EXPECT_EQ(encode(AbsorbSouls{"h1", 4, 1}), fromHex("0002 6831 00000004 00000001"));
    // The owner adds no bytes of its own, only its number and its string.
    EXPECT_EQ(encode(LightStar{{1, "p"}}), fromHex("00000001 0001 70"));
}

} // namespace
} // namespace tessarune::protocol
