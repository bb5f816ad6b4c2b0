/*
 * Tests the way in and what surrounds each request: login, making a role, taking a session over,
 * undoing refused requests, reporting changes and saving them. Clients talk to the server through
 * ask, while arrange changes the player directly and lets the server work out which messages
 * follow. Whole players are compared before and after, so an unexpected side effect shows up
 * wherever it lies.
 */
#include "protocol/cards.h"
#include "protocol/counters.h"
#include "protocol/general.h"
#include "protocol/guide.h"
#include "tests/support/ServerTest.h"

namespace tessarune::server {
namespace {

using protocol::CreateRole;
using protocol::Login;
using protocol::Register;
using protocol::RoleInfo;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr MessageCode SCRIPTED = 2999;
constexpr int NE_ZHA = 1010;
constexpr int TOKEN = 30014;
constexpr int WEAPON = 13120;

using GateTest = ServerTest;

TEST_F(GateTest, NothingIsServedBeforeLoginOrToTheWrongPassword)
{
    enter("姜尚");
    TestClient& stranger = connect();
    EXPECT_EQ(stranger.ask(protocol::SaveGuide{.guideId = 1}), errors::NOT_LOGGED_IN.code);
    EXPECT_EQ(stranger.ask(CreateRole{PlayerText("路人"), 1000}), errors::NOT_LOGGED_IN.code);
    EXPECT_NE(stranger.ask(Register{"姜尚", "another"}), 0);
    // A wrong password, an unknown account and empty input get the same single LoginState. The
    // return value is not looked at, as the failure is told by that message.
    for (const Login& login : {Login{"姜尚", "another"}, Login{"nobody", "password"}, Login{"", ""}}) {
        stranger.ask(login);
        EXPECT_THAT(stranger.codes(), ElementsAre(protocol::LoginState::code));
    }
    EXPECT_EQ(stranger.account, "");
}

TEST_F(GateTest, ARoleNeedsAFreeNameAndARealLeaderAndIsMadeOnce)
{
    enter("姜尚");
    TestClient& client = connect();
    client.ask(Register{"second", "password"});
    EXPECT_FALSE(client.last<RoleInfo>().hasRole);

    // A taken name, one that is too short, one that is too long, a line break, a leading space, an
    // emoji, an invisible character, and a hero who cannot lead. None of these refusals may use up
    // the one role, which is made right after them.
    const std::pair<const char*, int> refused[] = {
        {"姜尚", 1000}, {"姜", 1000},    {"一二三四五六七八", 1000}, {"a\nb", 1000},
        {" ab", 1000},  {"哪吒😀", 1000}, {"哪\u200b吒", 1000},       {"申公", NE_ZHA}};
    for (const auto& [name, leader] : refused)
        EXPECT_NE(client.ask(CreateRole{PlayerText(name), leader}), 0) << name;

    EXPECT_EQ(client.ask(CreateRole{PlayerText("申公"), 1005}), 0);
    EXPECT_EQ(client.last<RoleInfo>().camp, 2);
    EXPECT_NE(client.ask(CreateRole{PlayerText("又一个"), 1005}), 0);
}

TEST_F(VeteranServerTest, ASecondLoginTakesTheRoleOverWithAllItsRecordsInOrder)
{
    TestClient& first = enter("姜尚");
    TestClient& second = connect();
    second.ask(Login{"姜尚", "password"});

    // A role has one session. The old connection is closed, and its requests count as not logged
    // in.
    EXPECT_TRUE(first.closed);
    EXPECT_EQ(first.ask(protocol::Heartbeat{}), errors::NOT_LOGGED_IN.code);
    std::vector<MessageCode> codes = second.codes();
    EXPECT_THAT(codes, testing::Contains(4085));
    // The first seven records must come in this order; later ones are free to vary. That is why
    // 4085 is looked for before the list is cut. A list that was too short would be filled with
    // zeros and fail.
    codes.resize(7);
    EXPECT_THAT(codes, ElementsAre(4001, 4006, 4030, 4033, 4702, 4028, 4449));
    EXPECT_EQ(second.last<RoleInfo>().level, 60);
    EXPECT_THAT(second.last<RoleInfo>().finishedTutorials, testing::EndsWith("12|2100"));
    EXPECT_EQ(playerOf(second).lineUp().size(), 6U);
}

TEST_F(GateTest, ARefusedRequestLeavesNoTraceAndAMalformedOneClosesOnlyItsClient)
{
    // The hero, the silver and the reply come before the payment that cannot be met. All three
    // have to be undone, and the client receives just the error.
    rules_.on(SCRIPTED, [](Turn& turn) {
        turn.gainHero(NE_ZHA);
        turn.pay(Currency::Silver, 1);
        turn.reply(protocol::GuideProgress{});
        turn.pay(Currency::Gold, 1'000'000);
    });
    TestClient& client = enter();
    TestClient& other = enter("旁人");
    const Player before = playerOf(client);

    EXPECT_EQ(client.ask(SCRIPTED), errors::NO_GOLD.code);
    EXPECT_THAT(client.codes(), ElementsAre(1000));
    EXPECT_EQ(playerOf(client), before);
    // Would bring out a change message left over from the refused request.
    client.ask(protocol::Heartbeat{});
    EXPECT_THAT(client.codes(), IsEmpty());

    // These three bytes do not make a valid SaveGuide. That costs the sender its connection, while
    // the other client stays.
    client.ask(protocol::SaveGuide::code, {0, 0, 0});
    EXPECT_TRUE(client.closed);
    EXPECT_FALSE(other.closed);
}

TEST_F(GateTest, TheClientHearsOfEachChangeOnceAndOfNothingElse)
{
    TestClient& client = enter();
    // Steps build on one another. The first copy of the hero gives 4010, the second 4701, and
    // clearing the hero cards needs the card the second left. The weapon steps use back() and so
    // rely on the weapon being the newest card. Once it is worn, a change to it also brings 4050.
    const std::pair<std::function<void(Turn&)>, std::vector<MessageCode>> steps[] = {
        {[](Turn& turn) { turn.gain(Currency::Silver, 5); }, {4002}},
        {[](Turn& turn) { turn.gainHero(NE_ZHA); }, {4010, 4055}},
        {[](Turn& turn) { turn.gainHero(NE_ZHA); }, {4701}},
        {[](Turn& turn) { turn.player.heroCards.clear(); }, {4702}},
        {[](Turn& turn) { turn.gainCard(TOKEN, 2); }, {4033, 4205}},
        {[](Turn& turn) { turn.takeItems(TOKEN, 2); }, {4205}},
        {[](Turn& turn) { turn.gainCard(WEAPON); }, {4033}},
        {[](Turn& turn) { turn.player.cards.back().wearer = turn.player.uid; }, {4037, 4050}},
        {[](Turn& turn) { turn.player.cards.back().strengthLevel = 9; }, {4035, 4050}},
        {[](Turn& turn) { turn.removeCard(turn.player.cards.back().uid); }, {4036, 4050}},
        {[](Turn& turn) { turn.gainExp(1); }, {4050, 4003}},
        {[](Turn& turn) { turn.player.main().place = 1; }, {4028}},
        {[](Turn& turn) { turn.player.heroes.pop_back(); }, {4110}},
        {[](Turn& turn) { turn.gainSouls(4, 1); }, {4005}},
    };
    for (const auto& [change, expected] : steps) {
        // Clears the codes of the step before, so that the comparison sees the new change alone.
        client.ask(protocol::Heartbeat{});
        arrange(client, change);
        EXPECT_EQ(client.codes(), expected);
    }
}

TEST_F(GateTest, AFullBagStillFitsOnePacketAndTotalsDoNotOverflow)
{
    TestClient& client = enter();
    arrange(client, [](Turn& turn) {
        // High serials make the uids long, which brings the card list closer to its largest size.
        turn.player.lastSerial = 9'000'000;
        turn.gainCard(WEAPON, static_cast<int>(Turn::MAX_CARDS - turn.player.cards.size()));
        // Added to silver the role already has, this would overflow a plain sum. The client is
        // told 2,147,483,647, the most its field can hold.
        turn.gain(Currency::Silver, std::numeric_limits<std::int64_t>::max());
        turn.gainExp(std::numeric_limits<int>::max());
    });
    EXPECT_EQ(client.last<protocol::CardList>().cards.size(), Turn::MAX_CARDS);
    EXPECT_EQ(client.last<protocol::Currencies>().silver, std::numeric_limits<int>::max());
    EXPECT_EQ(playerOf(client).level(), Turn::MAX_LEVEL);
    // The bag is exactly full after the first arrange, so one more card is refused.
    EXPECT_THROW(arrange(client, [](Turn& turn) { turn.gainCard(WEAPON); }), Refusal);
}

TEST_F(GateTest, WhatWasAnsweredIsInTheDatabase)
{
    TestClient& client = enter();
    arrange(client, [](Turn& turn) {
        turn.gainHero(NE_ZHA);
        turn.gainChips(40000, 3);
        turn.player.main().bonuses[12] = 100;
    });
    // The first store is still open, so the data must have been written when the request was
    // answered and not at shutdown. The second realm has to rebuild an equal player from the
    // database alone.
    Store reopened(database_);
    Realm again(RealmKind::New, {reopened, tables_, rules_, clock_}, 2);
    EXPECT_EQ(again.player(client.playerUid), playerOf(client));
    EXPECT_EQ(again.simulatedPlayers().size(), 48U);
}

} // namespace
} // namespace tessarune::server
