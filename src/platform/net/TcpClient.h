#pragma once

#include "platform/runtime/EventDispatcher.h"

#include <cstdint>
#include <span>

namespace tessarune {

/// A TCP connection that never stalls a frame. Its events come at the start of a frame, never from
/// inside `connect`, `send` or `close`, and a listener may call all three.
class TcpClient : public EventDispatcher {
public:
    static constexpr Event<> CONNECTED{"connected"};
    /// The bytes are valid during the call only.
    static constexpr Event<std::span<const std::uint8_t>> DATA{"data"};
    /// The other side or the network ended an open connection.
    static constexpr Event<> CLOSED{"closed"};
    /// No connection could be made; carries the reason.
    static constexpr Event<std::string> FAILED{"failed"};

    TcpClient();
    ~TcpClient() override;

    /// Drops the connection or attempt there is, and starts a new one.
    void connect(const std::string& host, int port);
    /// Raises no event.
    void close();
    bool connected() const;

    /// Does nothing while not connected.
    void send(std::span<const std::uint8_t> bytes);

private:
    struct Network;
    struct Link;

    void poll();
    void receive(const std::shared_ptr<Link>& link);
    void deliver(std::span<const std::uint8_t> bytes);
    void lose();

    std::shared_ptr<Network> network_;
    std::shared_ptr<Link> link_;
};

} // namespace tessarune
