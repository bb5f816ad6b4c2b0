/*
 * Tests a realm without sockets: a TestClient passes its request to the gate, and the packets
 * written back land in its own list. ask clears that list first, so codes and last speak only of
 * what came since the latest request.
 */
#include "tests/support/ServerTest.h"

#include "platform/runtime/RuntimeOptions.h"
#include "protocol/general.h"

namespace tessarune::server {

int TestClient::ask(MessageCode code, const protocol::Body& body)
{
    received_.clear();
    gate_.receive(*this, {code, body});
    // Only an ErrorTip in last place counts as a refusal; with another message after it the result
    // is 0.
    const bool refused = !received_.empty() && received_.back().first == protocol::ErrorTip::code;
    return refused ? last<protocol::ErrorTip>().errorCode : 0;
}

std::vector<MessageCode> TestClient::codes() const
{
    std::vector<MessageCode> codes;
    for (const auto& [code, body] : received_)
        codes.push_back(code);
    return codes;
}

void TestClient::write(const protocol::Body& packet)
{
    protocol::PacketFramer framer;
    framer.append(packet);
    // Each packet gets a fresh framer and must be whole, or value() throws. The body is copied
    // because the framer ends with this call.
    const protocol::Packet whole = framer.next().value();
    received_.emplace_back(whole.code, protocol::Body(whole.body.begin(), whole.body.end()));
}

const protocol::Body& TestClient::lastBody(MessageCode code) const
{
    for (auto message = received_.rbegin(); message != received_.rend(); ++message) {
        if (message->first == code)
            return message->second;
    }
    throw std::runtime_error(fmt::format("no message {} among {}", code, fmt::join(codes(), ", ")));
}

// realm_ is built from the store, tables, rules and clock, which must therefore stay declared
// before it in the class.
ServerTest::ServerTest(RealmKind kind)
    : tables_(RuntimeOptions::programDirectory()), realm_(kind, {store_, tables_, rules_, clock_}, 1)
{
    setTraceSink(traceToStandardError());
}

TestClient& ServerTest::enter(const std::string& name)
{
    constexpr int KING_WU = 1000;
    // The reference stays good when more clients connect, because clients_ is a std::list.
    TestClient& client = connect();
    EXPECT_EQ(client.ask(protocol::Register{name, "password"}), 0);
    EXPECT_EQ(client.ask(protocol::CreateRole{PlayerText(name), KING_WU}), 0);
    EXPECT_EQ(client.ask(protocol::GameReady{}), 0);
    return client;
}

void ServerTest::arrange(const TestClient& client, const std::function<void(Turn&)>& work)
{
    realm_.act(client.playerUid, work);
}

void ServerTest::skip(Seconds span)
{
    // The clock jumps the whole span and the realm ticks once, however long the span is.
    clock_.advance(span);
    realm_.tick();
}

} // namespace tessarune::server
