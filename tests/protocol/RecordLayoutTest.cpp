/*
 * Checks the long records of heroes, roles, items and cards, whose many numbers are easily
 * swapped. The test bodies are filled with consecutive numbers, so the value found in a field
 * tells its place on the wire. Strings take a place in the counting too, which explains most of
 * the gaps between the runs.
 */
#include "platform/formats/Convert.h"
#include "protocol/cards.h"
#include "protocol/counters.h"
#include "protocol/heroes.h"
#include "protocol/login.h"

#include <gmock/gmock.h>

namespace tessarune::protocol {
namespace {

using namespace testing;

/// The numbers `first` to `last` as 32-bit integers, so that each field shows where it stood.
std::string counting(int first, int last)
{
    std::string hex;
    // Eight digits with leading zeros make one big-endian 32-bit number: 26 becomes 0000001a.
    for (int number = first; number <= last; ++number)
        hex += fmt::format("{:08x}", number);
    return hex;
}

template <class Message>
Message read(const std::string& hex)
{
    return decode<Message>(fromHex(hex));
}

TEST(RecordLayout, HeroList)
{
    // The strings stand at places 1, 3 and 27. The run from 4 to 26 holds four fields of the hero,
    // the 18 combat values 8 to 25, and one more field.
    const std::string hero =
        "0001 68" + counting(2, 2) + "0001 6e" + counting(4, 26) + "0001 70" + counting(28, 30);

    const HeroBlock block = read<HeroList>("01" + hero).heroes.at(0);

    EXPECT_THAT(block, FieldsAre("h", 2, "n", 4, 5, 6, 7, _, 26, "p", 28, 29, 30));
    const CombatValues& values = block.combat;
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_THAT((std::array{values.avatarId, values.power, values.force, values.alige, values.wise,
                            values.stunDef, values.physicalAttack, values.magicAttack, values.physicalDefense,
                            values.magicDefense, values.crit, values.dodge, values.critDef, values.hit,
                            values.fantan, values.blood, values.showHp, values.actionSpeed}),
                ElementsAre(8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25));
    // The count is one signed byte, so 80 is -128 and means no heroes, even though the bytes of
    // one follow.
    EXPECT_THAT(read<HeroList>("80" + hero).heroes, IsEmpty());
}

TEST(RecordLayout, MainRole)
{
    // The counting starts after the two strings here. Places 8 and 9 are 16-bit and signed: fff7
    // is -9, which an unsigned read would turn into 65527.
    const auto role = read<MainRoleChanged>("0001 6d 0001 6e" + counting(1, 7) + "0008 fff7" +
                                            counting(10, 27) + "0001 70" + counting(29, 29));

    EXPECT_THAT(role, FieldsAre("m", PlayerText("n"), 1, 2, 3, 4, 5, 6, 7, 8, -9, _, "p", 29));
}

TEST(RecordLayout, TheWayIn)
{
    EXPECT_EQ(encode(Login{"u", "p"}), fromHex("0001 75 0001 70"));
    EXPECT_EQ(encode(CreateRole{PlayerText("n"), 1005, "f"}), fromHex("0001 6e 000003ed 0001 66"));
    // Without a role the body ends after the flag.
    EXPECT_FALSE(read<RoleInfo>("00").hasRole);

    // The flag is place 1 and the strings are 2 and 3. Coordinates 13 and -14 are 16-bit, the
    // combat values run from 15 to 32, and the second flag and "p" take 34 and 35.
    const auto role = read<RoleInfo>("01 0001 6d 0001 6e" + counting(4, 12) + "000d fff2" + counting(15, 33) +
                                     "01 0001 70" + counting(36, 37) + "0001 61 0001 74" + counting(40, 42));

    // The coordinates are widened to int so that all elements of the array have one type.
    EXPECT_THAT((std::array{role.sex, role.leaderId, role.level, role.exp, role.silver, role.gold,
                            role.reputation, role.stamina, role.sceneId, int{role.x}, int{role.y},
                            role.combat.avatarId, role.combat.actionSpeed, role.defaultSkill, role.grade,
                            role.camp, role.drawOneHeroPrice, role.drawTenHeroPrice, role.summonPrice}),
                ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -14, 15, 32, 33, 36, 37, 40, 41, 42));
    EXPECT_THAT((std::array{role.uid, role.name.plain(), role.propertyText, role.claimedLevelAwards,
                            role.finishedTutorials}),
                ElementsAre("m", "n", "p", "a", "t"));
    EXPECT_TRUE(role.funOff);
}

TEST(RecordLayout, CountersAndItems)
{
    EXPECT_THAT(read<Currencies>(counting(1, 4)), FieldsAre(1, 2, 3, 4));
    EXPECT_THAT(read<LevelsChanged>("00000009 00000008 00000001 0001 68" + counting(6, 7)),
                FieldsAre(9, 8, ElementsAre(FieldsAre("h", 6, 7))));
    // The first number of the run is the count, so the one entry is (2, 3). The next message has
    // the same bytes but keeps 9 and 8 as members of its own instead of in a nested record.
    EXPECT_THAT(read<HeroCardCounts>("00000009 00000008" + counting(1, 3)),
                FieldsAre(FieldsAre(9, 8), ElementsAre(FieldsAre(2, 3))));
    EXPECT_THAT(read<DecomposeYield>("00000009 00000008" + counting(1, 3)),
                FieldsAre(9, 8, ElementsAre(FieldsAre(2, 3))));
    EXPECT_THAT(read<ElementItemList>("00000001 0001 69 0001 68" + counting(2, 3)).items,
                ElementsAre(FieldsAre("i", "h", 2, 3)));
}

TEST(RecordLayout, Cards)
{
    EXPECT_THAT(read<CardList>("00000001 0001 63 0001 68" + counting(2, 5)).cards,
                ElementsAre(FieldsAre("c", "h", 2, 3, 4, 5)));
    EXPECT_THAT(read<HuntState>("00000005" + counting(1, 3)), FieldsAre(5, ElementsAre(FieldsAre(2, 3))));
    EXPECT_EQ(encode(WearCard{"c", "h", 10}), fromHex("0001 63 0001 68 0000000a"));
}

} // namespace
} // namespace tessarune::protocol
