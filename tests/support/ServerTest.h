#pragma once

#include "server/store/Database.h"
#include "server/world/Client.h"
#include "server/world/Gate.h"
#include "server/world/Turn.h"

#include <gmock/gmock.h>

#include <list>

namespace tessarune::server {

/// A client without a socket: it hands requests straight to the gate and keeps what comes back.
class TestClient : public Client {
public:
    explicit TestClient(Gate& gate) : gate_(gate) {}

    /// Forgets what has arrived so far and sends the request. Returns the code of its refusal, or 0.
    int ask(const protocol::Coded auto& request) { return ask(request.code, protocol::encode(request)); }
    int ask(MessageCode code, const protocol::Body& body = {});

    /// The codes of the messages since the last request, in order.
    std::vector<MessageCode> codes() const;
    /// The last such message since then; throws when there was none.
    template <protocol::Coded Message>
    Message last() const
    {
        return protocol::decode<Message>(lastBody(Message::code));
    }

    void write(const protocol::Body& packet) override;
    void close() override { closed = true; }

    bool closed = false;

private:
    const protocol::Body& lastBody(MessageCode code) const;

    Gate& gate_;
    std::vector<std::pair<MessageCode, protocol::Body>> received_;
};

/// One realm with the real rules and tables, on a hand-advanced clock and without a network.
class ServerTest : public testing::Test {
protected:
    explicit ServerTest(RealmKind kind = RealmKind::New);

    TestClient& connect() { return clients_.emplace_back(gate_); }
    /// A new account with a role of that name, logged in and at the hub.
    TestClient& enter(const std::string& name = "昆仑小道");

    const Player& playerOf(const TestClient& client) { return realm_.player(client.playerUid); }
    void arrange(const TestClient& client, const std::function<void(Turn&)>& work);
    /// Lets the time pass at once, and the realm notice it.
    void skip(Seconds span);

    ManualClock clock_;
    Tables tables_;
    Database database_{{}, false};
    Store store_{database_};
    Rules rules_ = gameRules();
    Realm realm_;
    Gate gate_{realm_, false};

private:
    std::list<TestClient> clients_;
};

class VeteranServerTest : public ServerTest {
protected:
    VeteranServerTest() : ServerTest(RealmKind::Veteran) {}
};

} // namespace tessarune::server
