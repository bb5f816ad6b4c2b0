/*
 * Tests world chat, friendships and guilds with three players who share one realm. Requests come
 * from one client, and their effects are often read from another's messages, which shows who is
 * told and who is not. The guild tests mostly start from foundWithBob, after which Alice is the
 * master, Bob a member and Carol an outsider.
 */
#include "protocol/chat.h"
#include "protocol/friends.h"
#include "protocol/guilds.h"
#include "tests/support/ServerTest.h"

#include <gmock/gmock.h>

namespace tessarune::server {

namespace {

using namespace protocol;
using namespace testing;

class SocialTest : public ServerTest {
protected:
    /// Alice founds a guild, of which Bob becomes a member.
    std::string foundWithBob()
    {
        // The steps depend on each other: founding supplies the gid, and Bob has to apply before
        // Alice can accept him.
        EXPECT_EQ(alice_.ask(FoundGuild{PlayerText("桃园")}), 0);
        const std::string gid = alice_.last<MyGuild>().gid;
        EXPECT_EQ(bob_.ask(ApplyToGuild{gid}), 0);
        EXPECT_EQ(alice_.ask(AcceptApplicant{bob_.playerUid}), 0);
        return gid;
    }

    TestClient& alice_ = enter("甲道人");
    TestClient& bob_ = enter("乙道人");
    TestClient& carol_ = enter("丙道人");
};

TEST_F(SocialTest, OnlyWhatAFieldCouldHoldIsSaid)
{
    // In turn: nothing at all, one character more than the 40 allowed, a line break that could
    // fake a system line, and a byte that is not valid UTF-8.
    for (const std::string& line :
         {std::string(), std::string(41, 'a'), std::string("a\n[系统]b"), std::string("\xff")})
        EXPECT_EQ(alice_.ask(SayToWorld{PlayerText(line)}), 1301) << line;
    EXPECT_THAT(bob_.codes(), Not(Contains(WorldLine::code)));

    EXPECT_EQ(alice_.ask(SayToWorld{PlayerText(std::string(40, 'a'))}), 0);
    EXPECT_EQ(bob_.last<WorldLine>().uid, alice_.playerUid);
}

TEST_F(SocialTest, PrivateLinesReachOnlyAFriend)
{
    const SayToFriend line{bob_.playerUid, PlayerText("悄悄话")};
    EXPECT_EQ(alice_.ask(line), 1314);
    EXPECT_NE(alice_.ask(AddFriend{alice_.playerUid}), 0);
    EXPECT_NE(alice_.ask(AddFriend{"nobody"}), 0);
    EXPECT_EQ(alice_.ask(AddFriend{bob_.playerUid}), 0);
    // Alice's request alone made the friendship mutual, so Bob's own is refused. In the same way,
    // his removal below ends it for both, and Alice is told.
    EXPECT_EQ(bob_.ask(AddFriend{alice_.playerUid}), 1311);

    EXPECT_EQ(alice_.ask(line), 0);
    EXPECT_THAT(bob_.last<FriendLines>(), FieldsAre(alice_.playerUid, ElementsAre(line.text)));
    // The sender gets only the answer code, with no copy of the line.
    EXPECT_THAT(alice_.codes(), IsEmpty());
    EXPECT_THAT(carol_.codes(), Not(Contains(FriendLines::code)));

    EXPECT_EQ(bob_.ask(RemoveRelation{alice_.playerUid}), 0);
    EXPECT_EQ(alice_.last<RelationRemoved>().uid, bob_.playerUid);
    EXPECT_EQ(alice_.ask(line), 1314);
}

TEST_F(SocialTest, OnlyTheMasterRunsTheGuild)
{
    const std::string gid = foundWithBob();
    EXPECT_THAT(bob_.codes(), Each(Not(AnyOf(GuildList::code, MyGuild::code))));
    carol_.ask(ApplyToGuild{gid});

    EXPECT_EQ(bob_.ask(AcceptApplicant{carol_.playerUid}), 1323);
    EXPECT_EQ(bob_.ask(RefuseApplicant{carol_.playerUid}), 1323);
    EXPECT_EQ(bob_.ask(RemoveMember{alice_.playerUid}), 1323);
    EXPECT_EQ(bob_.ask(DismissGuild{}), 1323);
    // Carol belongs to no guild and gets 1322, while Bob, a member without the right, gets 1323.
    EXPECT_EQ(carol_.ask(DismissGuild{}), 1322);
    EXPECT_EQ(alice_.ask(LeaveGuild{}), 1329);
    EXPECT_EQ(alice_.ask(RefuseApplicant{carol_.playerUid}), 0);
    // Refusing used up Carol's application, so there is nothing left to accept.
    EXPECT_EQ(alice_.ask(AcceptApplicant{carol_.playerUid}), 1328);

    EXPECT_EQ(alice_.ask(DismissGuild{}), 0);
    EXPECT_THAT(bob_.codes(), Contains(GuildDismissed::code));
    EXPECT_EQ(bob_.ask(ApplyToGuild{gid}), 1327);
}

TEST_F(SocialTest, FoundingNeedsAFreeNameAndTheGold)
{
    foundWithBob();
    EXPECT_EQ(bob_.ask(FoundGuild{PlayerText("梅园")}), 1321);
    // The spaces around a name are dropped before it is compared, so this one is taken, and a name
    // of spaces alone counts as empty.
    EXPECT_EQ(carol_.ask(FoundGuild{PlayerText(" 桃园 ")}), 1326);
    EXPECT_EQ(carol_.ask(FoundGuild{PlayerText("  ")}), 1325);
    // Carol is in no guild and the name is free, so the gold is the only ground left for a
    // refusal.
    arrange(carol_, [](Turn& turn) { turn.player[Currency::Gold] = 99; });
    EXPECT_EQ(carol_.ask(FoundGuild{PlayerText("梅园")}), errors::NO_GOLD.code);
}

TEST_F(SocialTest, TheSalaryIsPaidOnceADayWhateverTheGuild)
{
    foundWithBob();
    const int before = playerOf(bob_)[Currency::Silver];
    EXPECT_EQ(bob_.ask(ClaimGuildSalary{}), 0);
    EXPECT_EQ(playerOf(bob_)[Currency::Silver], before + 1000);

    bob_.ask(LeaveGuild{});
    EXPECT_EQ(bob_.ask(FoundGuild{PlayerText("梅园")}), 0);
    // The claim is remembered for the player and not for the guild, so founding a new one on the
    // same day does not pay again.
    EXPECT_EQ(bob_.ask(ClaimGuildSalary{}), errors::ALREADY_CLAIMED.code);
    skip(24h);
    EXPECT_EQ(bob_.ask(ClaimGuildSalary{}), 0);
}

TEST_F(SocialTest, PagesAreClampedAndAFullGuildTakesNobody)
{
    alice_.ask(AskGuildPage{std::numeric_limits<int>::max()});
    // The largest int is clamped to the last page, which holds a single guild, and -1 below to the
    // first.
    EXPECT_THAT(alice_.last<GuildList>(), FieldsAre(7, 2, SizeIs(1)));
    alice_.ask(AskGuildPage{-1});
    const GuildEntry greatest = alice_.last<GuildList>().guilds.at(0);
    EXPECT_EQ(greatest.memberNum, 20);
    // Its 20 members fill the first guild, so an application is refused at once.
    EXPECT_EQ(alice_.ask(ApplyToGuild{greatest.gid}), 1324);
}

} // namespace

} // namespace tessarune::server
