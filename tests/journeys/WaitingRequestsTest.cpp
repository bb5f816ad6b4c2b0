#include "game/global/manager/LazyLoadingView.h"
#include "game/global/socket/NetMsgWaitHandler.h"
#include "protocol/login.h"
#include "server/LocalServer.h"
#include "tests/support/Journey.h"
#include "tests/support/ServerTest.h"

namespace tessarune {
namespace {

constexpr MessageCode FIRST_REQUEST = 2000;
constexpr MessageCode LAST_REQUEST = 2999;

/// The requests after which the client shows its spinner until some message arrives.
std::vector<MessageCode> awaitedRequests()
{
    std::vector<MessageCode> codes;
    NetMsgWaitHandler handler;
    for (MessageCode code = FIRST_REQUEST; code <= LAST_REQUEST; ++code) {
        handler.receiveHandler(code);
        handler.sendedHandler(code);
        if (LazyLoadingView::getInstance().isShown())
            codes.push_back(code);
    }
    return codes;
}

/// Bodies that fit most layouts: numbers, or the uids of things that the player owns.
std::vector<protocol::Body> likelyBodies(const server::Player& player)
{
    const server::Card& worn = player.cards.front();
    const std::string& idle = player.cards.back().uid;
    return {protocol::Body(32),
            protocol::encode(1, 1, 1, 1),
            protocol::encode(worn.uid, worn.wearer, worn.slot, 0),
            protocol::encode(idle, 0, 0),
            protocol::encode(player.uid, 0, 0),
            protocol::encode(player.heroes.back().uid, 0, 0)};
}

// Each is sent twice, since a request that changes nothing is the one that is likely to go unanswered.
TEST_F(Journey, TheServerAnswersEveryRequestThatTheClientWaitsFor)
{
    sees("btnEntergame");
    const std::vector<MessageCode> awaited = awaitedRequests();
    ASSERT_THAT(awaited, testing::Contains(ClientToServerMsg::SKILL_OFF));

    for (const RealmKind kind : {RealmKind::New, RealmKind::Veteran}) {
        server::Realm& home = localServer().realm(kind);
        server::Gate gate(home, false);
        server::TestClient client(gate);
        client.ask(protocol::Register{kind == RealmKind::New ? "newcomer" : "veteran", "password"});
        client.ask(protocol::CreateRole{PlayerText("问道人"), 1000});
        home.act(client.playerUid, [](server::Turn& turn) { turn.gainCard(13120); });

        for (const protocol::Body& body : likelyBodies(home.player(client.playerUid))) {
            for (const MessageCode code : awaited) {
                for (int time = 0; time < 2; ++time) {
                    EXPECT_NE(client.ask(code, body), server::errors::INTERNAL.code) << code;
                    const bool wasMalformed = std::exchange(client.closed, false);
                    EXPECT_TRUE(wasMalformed || !client.codes().empty()) << code;
                }
            }
        }
        gate.leave(client);
    }
}

} // namespace
} // namespace tessarune
