/*
 * Checks the heartbeat's timing on a bare connection: the 30 s run from the latest start, repeat,
 * and end with stop.
 */
#include "game/global/socket/SocketManager.h"
#include "game/global/utils/CheckHeartWithServer.h"
#include "protocol/login.h"
#include "server/LocalServer.h"
#include "tests/support/Journey.h"

namespace tessarune {
namespace {

/// Only the connection, without the screens that would start the heartbeat themselves.
class HeartbeatTest : public Journey {
protected:
    HeartbeatTest() : Journey({.launch = [] {}}) {}

    // Returns the total sent since the test began, not the beats within the span.
    std::size_t beatsAfter(Seconds span)
    {
        wait(span);
        return sent<protocol::Heartbeat>().size();
    }
};

TEST_F(HeartbeatTest, BeatsThirtySecondsAfterTheLastStartUntilStopped)
{
    connection().connet("127.0.0.1", localServer().port(RealmKind::New));
    waitUntil([] { return connection().isConneted(); });

    CheckHeartWithServer::start();
    wait(5s);
    CheckHeartWithServer::start();
    // By now 34.5 s have passed since the first start, so a timer left over from it would already
    // have beaten.
    EXPECT_EQ(beatsAfter(29.5s), 0u);
    EXPECT_EQ(beatsAfter(1s), 1u);
    EXPECT_EQ(beatsAfter(30s), 2u);

    CheckHeartWithServer::stop();
    EXPECT_EQ(beatsAfter(31s), 2u);
}

} // namespace
} // namespace tessarune
