/*
 * Pins the bytes of chat, friend, player and guild messages together with their message codes. The
 * matcher for a player is built once and reused, since several messages embed the same record.
 */
#include "platform/formats/Convert.h"
#include "protocol/chat.h"
#include "protocol/friends.h"
#include "protocol/guilds.h"

#include <gmock/gmock.h>

namespace tessarune::protocol {

namespace {

using namespace testing;

template <class Message>
Message read(MessageCode code, const std::string& hex)
{
    // Checked apart from the body, which carries no code. A wrong code is reported and decoding
    // still goes on.
    EXPECT_EQ(Message::code, code);
    return decode<Message>(fromHex(hex));
}

auto Text(const char* plain)
{
    // Compares whole PlayerText values, so names and chat lines are matched as that type and not
    // as plain strings.
    return Eq(PlayerText(plain));
}

TEST(SocialLayout, ChatAndFriends)
{
    // The length before a string counts bytes: "好" is one character but three bytes in UTF-8.
    EXPECT_THAT(read<WorldLine>(4053, "0001 75 0001 6e 00000002 0003 e5a5bd"),
                FieldsAre("u", Text("n"), 2, Text("好")));

    const std::string player = "0001 75 0001 6e 00000002 000003e9 0000003c";
    const auto isPlayer = FieldsAre("u", Text("n"), 2, 1001, 60);
    // The relation's own number, 3, comes after the embedded player.
    EXPECT_THAT(read<RelationList>(4060, "00000001" + player + "00000003").relations,
                ElementsAre(FieldsAre(isPlayer, 3)));
    EXPECT_THAT(read<PlayersFound>(4068, "00000001" + player).players, ElementsAre(isPlayer));
    EXPECT_THAT(read<StrangerLines>(4066, player + "00000001 0001 61"),
                FieldsAre(isPlayer, ElementsAre(Text("a"))));
    EXPECT_THAT(read<FriendLines>(4065, "0001 75 00000002 0001 61 0001 62"),
                FieldsAre("u", ElementsAre(Text("a"), Text("b"))));
    EXPECT_THAT(read<SayToFriend>(2065, "0001 75 0001 61"), FieldsAre("u", Text("a")));
}

TEST(SocialLayout, OtherPlayer)
{
    // The flag after "u" is a single byte. Two counted lists follow the numbers 1 to 3, with
    // entries of two and of three numbers, and the last 10 belongs to the role again, not to a
    // list.
    const auto info =
        read<OtherPlayerInfo>(4090, "00000009 00000001 0001 75 01 0001 6e 00000001 00000002 00000003"
                                    "00000001 00000004 00000005"
                                    "00000001 00000006 00000007 00000008 0000000a");

    EXPECT_EQ(info.beastLevel, 9);
    EXPECT_THAT(info.roles, ElementsAre(FieldsAre("u", true, Text("n"), 1, 2, 3, ElementsAre(FieldsAre(4, 5)),
                                                  ElementsAre(FieldsAre(6, 7, 8)), 10)));
}

TEST(SocialLayout, Guilds)
{
    // The 2 is a field and the 00000001 after it is the count.
    EXPECT_THAT(
        read<GuildList>(4301, "00000007 00000002 00000001 0001 67 0001 6e 00000003 0001 75 0001 6d 00000014"),
        FieldsAre(7, 2, ElementsAre(FieldsAre("g", Text("n"), 3, "u", Text("m"), 20))));
    EXPECT_THAT(
        read<MyGuild>(
            4302, "0001 67 0001 6e 00000003 000003e8 00000001 0001 75 0001 6d 00000014 00000005 00000006"),
        FieldsAre("g", Text("n"), 3, 1000, ElementsAre(FieldsAre("u", Text("m"), 20, 5, 6))));
    EXPECT_THAT(read<ApplicantList>(4307, "00000001 0001 75 0001 6e 00000002 0000003c").applicants,
                ElementsAre(FieldsAre("u", Text("n"), 2, 60)));
}

} // namespace

} // namespace tessarune::protocol
