/*
 * Runs the TCP client and HTTP requests against a local peer in the same thread. Neither side may
 * block for the other, so each step is a condition polled while frames run. The client's events
 * and received bytes go into one list, which shows their order as well as their presence.
 */
#include "platform/net/Http.h"
#include "platform/net/TcpClient.h"
#include "tests/support/Peer.h"
#include "tests/support/RuntimeTest.h"

#include <thread>

namespace tessarune {
namespace {

using testing::ElementsAre;

class Network : public RuntimeTest {
protected:
    Network()
    {
        client_->on(TcpClient::CONNECTED, scope_, [this] { events_.push_back("connected"); });
        client_->on(TcpClient::CLOSED, scope_, [this] { events_.push_back("closed"); });
        client_->on(TcpClient::FAILED, scope_, [this] { events_.push_back("failed"); });
        client_->on(TcpClient::DATA, scope_,
                    [this](auto bytes) { events_.emplace_back(bytes.begin(), bytes.end()); });
    }

    /// The system needs real time, which the hand-advanced clock does not give it.
    bool eventually(const std::function<bool()>& condition)
    {
        // The condition is tested before the first frame, so what already holds costs no time.
        // After 5,000 frames with a sleep of at least 1 ms each, at least five seconds, the wait
        // gives up.
        for (int frames = 0; frames < 5000; ++frames) {
            if (condition())
                return true;
            slowFrame(1ms);
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    void connect(const std::string& host = "127.0.0.1")
    {
        client_->connect(host, peer_.port);
        // A failed assertion leaves only this helper, and the test that called it runs on.
        ASSERT_TRUE(eventually([this] { return client_->connected(); }));
        ASSERT_TRUE(eventually([this] { return peer_.accept(); }));
    }

    HttpResult get(const std::string& url, std::string_view answer = {})
    {
        std::optional<HttpResult> result;
        httpGet(scope_, url, [&](const HttpResult& done) { result = done; });
        // Without an answer the peer is left out, which suits requests that are to fail before
        // reaching it. Otherwise the answer is held back until the blank line that ends the
        // request's headers has arrived.
        if (!answer.empty()) {
            eventually([this] { return peer_.accept(); });
            eventually([this] { return peer_.readAll().ends_with("\r\n\r\n"); });
            peer_.write(answer);
        }
        EXPECT_TRUE(eventually([&] { return result.has_value(); }));
        return result.value_or(HttpResult());
    }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/list.xml", peer_.port); }

    Scope scope_;
    Peer peer_;
    std::unique_ptr<TcpClient> client_ = std::make_unique<TcpClient>();
    std::vector<std::string> events_;
};

TEST_F(Network, CarriesMoreThanTheSocketHoldsAndReportsThePeersClose)
{
    connect("localhost");
    // 8 MiB is more than the socket takes at once, so the client has to keep the rest and send it
    // over later frames.
    const std::vector<std::uint8_t> flood(8 << 20, 'x');
    client_->send(flood);
    EXPECT_TRUE(eventually([&] { return peer_.readAll().size() == flood.size(); }));

    peer_.write("bye");
    // The bytes and the close can arrive together, and the data must be reported first.
    peer_.hangUp();
    ASSERT_TRUE(eventually([this] { return !client_->connected(); }));
    EXPECT_THAT(events_, ElementsAre("connected", "bye", "closed"));
}

TEST_F(Network, ARefusalIsReportedInALaterFrame)
{
    peer_.stopListening();
    // The first port has no listener any more, and 70000 is above 65535, the highest there is.
    // Both failures must wait for a frame, so that a caller is not called back from inside
    // connect.
    for (const int port : {peer_.port, 70000}) {
        events_.clear();
        client_->connect("127.0.0.1", port);
        EXPECT_TRUE(events_.empty());
        eventually([this] { return !events_.empty(); });
        EXPECT_THAT(events_, ElementsAre("failed"));
    }
}

TEST_F(Network, NothingFollowsOurOwnCloseEvenFromInsideAListener)
{
    connect();
    peer_.write("stale");
    peer_.hangUp();
    // Connecting again gives up the first connection before a frame has read it, so neither
    // \"stale\" nor its close is reported.
    connect();
    // Runs after the listener that records the bytes, so \"fresh\" is noted before the client is
    // destroyed within its own event. The peer's close, already on its way, must then reach
    // nobody.
    client_->on(TcpClient::DATA, scope_, [this] { client_.reset(); });
    peer_.write("fresh");
    peer_.hangUp();
    ASSERT_TRUE(eventually([this] { return !client_; }));
    wait(0.1s);
    EXPECT_THAT(events_, ElementsAre("connected", "connected", "fresh"));
}

TEST_F(Network, HttpGivesTheBody)
{
    const HttpResult result = get(url(), "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n<a/>");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.body, "<a/>");
}

TEST_F(Network, HttpFailsOnAnErrorStatusABadAddressAndOtherSchemes)
{
    EXPECT_FALSE(get(url(), "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n").ok);
    peer_.stopListening();
    for (const std::string& address : {url(), std::string(), std::string("file:///etc/passwd")})
        EXPECT_FALSE(get(address).ok) << address;
}

TEST_F(Network, AnHttpRequestEndsWithItsOwner)
{
    httpGet(scope_, "", [](const HttpResult&) { ADD_FAILURE(); });
    // An empty address does report a failure in a later frame while its owner lives, so the
    // silence here comes from the reset.
    scope_.reset();
    wait(0.2s);
}

} // namespace
} // namespace tessarune
