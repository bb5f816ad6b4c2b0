#pragma once

#include "protocol/framing.h"
#include "tests/support/KitTest.h"
#include "tests/support/Peer.h"

namespace tessarune {

class RoleVo;

/// The started client with only the core's own mediators, and a hand-played server on a real socket.
class CoreTest : public KitTest {
protected:
    /// The name of every mediator, in the order in which they must hear a notification.
    static const std::vector<std::string>& mediatorNames();

    CoreTest() { start(); }

    /// Starts afresh on another device.
    void start(RuntimeOptions options = {});
    RoleVo& giveMainRole(int level);

    void connect();
    /// Runs frames, without letting the clock move, until the network has done its part.
    void pumpUntil(const std::function<bool()>& condition);
    /// Writes bytes, given in hexadecimal, and waits until the client has dealt with them.
    void serverSends(std::string_view hex);
    template <protocol::Coded Message>
    void serverSends(const Message& message)
    {
        deliver(protocol::frame(message));
    }
    /// Everything that the client has written so far, in hexadecimal.
    std::string serverReceived();

    int timesSent(std::string_view notification) const;

    std::unique_ptr<Peer> server_;
    /// The notifications since the start-up, in the order in which their deliveries ended.
    std::vector<std::string> notifications_;

private:
    void deliver(const protocol::Body& bytes);
};

} // namespace tessarune
