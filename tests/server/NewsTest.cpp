/*
 * Checks how news reaches a player: events addressed to one uid, which are kept while that player
 * is away, and broadcast notices about simulated players, which appear as time passes.
 */
#include "server/features/News.h"

#include "protocol/ClientToServerMsg.h"
#include "tests/support/ServerTest.h"

namespace tessarune::server {
namespace {

using testing::Contains;
using testing::Not;

using NewsTest = VeteranServerTest;

TEST_F(NewsTest, AnEventWaitsForAnAbsentPlayerAndArrivesOnce)
{
    TestClient& client = enter();
    const std::string uid = client.playerUid;
    // Detaching, sending and attaching are separate transactions, so the event is sent while no
    // client is attached to the uid.
    realm_.transact([&] { realm_.detach(client); });
    realm_.transact([&] {
        sendEvent(realm_, uid, protocol::EventType::EscortAttacked, {35, 0, "乙\"", 20});
    });
    realm_.transact([&] { realm_.attach(client, uid); });

    client.ask(ClientToServerMsg::REQ_GAME_INIT_COMPLETE);
    // The name contains a quotation mark, which must arrive escaped for the event to stay valid
    // JSON.
    EXPECT_THAT(client.last<protocol::EventMessages>().events,
                testing::ElementsAre(R"({"type":2,"a1":35,"a2":0,"a3":"乙\"","a4":20})"));
    // The second request still gets an answer, but an empty one: delivered events are not kept.
    client.ask(ClientToServerMsg::REQ_GAME_INIT_COMPLETE);
    EXPECT_THAT(client.last<protocol::EventMessages>().events, testing::IsEmpty());
}

TEST_F(NewsTest, TheSimulatedPlayersAreHeardOfNowAndThen)
{
    TestClient& client = enter();
    skip(1min);
    EXPECT_THAT(client.codes(), Not(Contains(protocol::BroadcastNotice::code)));

    skip(25min);
    const Json notice = Json::parse(client.last<protocol::BroadcastNotice>().content);
    EXPECT_TRUE(realm_.player(notice["u"].text()).simulated);
    EXPECT_EQ(client.last<protocol::EventMessages>().events.size(), 1u);
}

} // namespace
} // namespace tessarune::server
