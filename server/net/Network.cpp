/*
 * Accepts loopback connections and carries packets between them and a gate. Arriving bytes pass
 * through a framer to the gate, and replies are gathered in a backlog that is written out in turn.
 * All handlers run inside `poll` or `waitForTraffic`, on the caller's thread, so the buffers need
 * no locks. Pending handlers keep a connection alive, while the list of connections holds only
 * weak pointers.
 */
#include "server/net/Network.h"

#include "server/world/Client.h"
#include "server/world/Gate.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <fmt/format.h>

#include <list>

namespace tessarune::server {

namespace {

using asio::ip::tcp;

/// A client that lets this much go unread is dropped.
constexpr std::size_t MAX_BACKLOG_BYTES = 8 << 20;

// Must be owned by a `shared_ptr` before `read` is called, because the handlers take a share in
// it. That is why the constructor does not start reading.
class Connection : public Client, public std::enable_shared_from_this<Connection> {
public:
    Connection(tcp::socket socket, Gate& gate) : socket_(std::move(socket)), gate_(gate)
    {
        // Small packets go out without waiting to be joined with later ones. A failure costs only
        // speed, so it is ignored.
        asio::error_code ignored;
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    // A read is pending for as long as the connection lives, so its end is noticed in this one place.
    void read()
    {
        socket_.async_read_some(asio::buffer(arrived_),
                                [self = shared_from_this()](asio::error_code error, std::size_t size) {
                                    // Closing the socket from anywhere makes the pending read
                                    // fail, so the gate is told here, once. Not reading again lets
                                    // go of this handler's share.
                                    if (error) {
                                        self->close();
                                        self->gate_.leave(*self);
                                        return;
                                    }
                                    self->serve(size);
                                    self->read();
                                });
    }

    void write(const protocol::Body& packet) override
    {
        backlog_.insert(backlog_.end(), packet.begin(), packet.end());
        // Only bytes not yet handed to a write are counted. After closing, `flush` sees the closed
        // socket and sends nothing more.
        if (backlog_.size() > MAX_BACKLOG_BYTES)
            close();
        flush();
    }

    // Closes just the socket. The gate hears of it later, when the failed read's handler runs, so
    // a caller is not re-entered from here.
    void close() override
    {
        asio::error_code ignored;
        socket_.close(ignored);
    }

private:
    void serve(std::size_t size)
    {
        framer_.append({arrived_.data(), size});
        // One chunk may hold several packets or part of one. The socket is tested before each,
        // because handling a packet can close the connection, and the rest must then not reach the
        // gate.
        while (const auto packet = socket_.is_open() ? framer_.next() : std::nullopt)
            gate_.receive(*this, *packet);
        if (framer_.broken())
            close();
    }

    void flush()
    {
        // A filled `sending_` means that a write is under way. Writes on one stream must not
        // overlap, and the buffer must stay unchanged until its handler runs, so new bytes wait in
        // the backlog.
        if (!sending_.empty() || backlog_.empty() || !socket_.is_open())
            return;
        sending_.swap(backlog_);
        asio::async_write(socket_, asio::buffer(sending_),
                          [self = shared_from_this()](asio::error_code error, std::size_t) {
                              // Cleared first, or the `flush` below would take the finished write
                              // for a running one and the backlog would stay unsent.
                              self->sending_.clear();
                              if (error)
                                  self->close();
                              self->flush();
                          });
    }

    tcp::socket socket_;
    Gate& gate_;
    std::array<std::uint8_t, 16384> arrived_{};
    protocol::PacketFramer framer_;
    protocol::Body sending_;
    protocol::Body backlog_;
};

} // namespace

struct Network::Sockets {
    void accept(tcp::acceptor& acceptor, Gate& gate)
    {
        acceptor.async_accept([this, &acceptor, &gate](asio::error_code error, tcp::socket socket) {
            // The acceptor may already be destroyed by now, so its reference must not be used
            // again. Other errors lose one client and accepting goes on.
            if (error == asio::error::operation_aborted)
                return;
            if (!error) {
                const auto connection = std::make_shared<Connection>(std::move(socket), gate);
                // Ended connections leave expired pointers behind; clearing them at each arrival
                // keeps the list from growing without end.
                connections.remove_if([](const auto& each) { return each.expired(); });
                connections.push_back(connection);
                connection->read();
            }
            accept(acceptor, gate);
        });
    }

    // Declared first and so destroyed last, as the acceptors depend on it.
    asio::io_context context{1};
    // A list, because accept handlers hold references to the acceptors, which a growing vector
    // would move.
    std::list<tcp::acceptor> acceptors;
    std::list<std::weak_ptr<Connection>> connections;
};

Network::Network() : sockets_(std::make_unique<Sockets>()) {}

// The players are logged out while their realms still stand.
Network::~Network()
{
    // Without acceptors no client can join any more. Closing only queues the failed reads, and the
    // `poll` after it runs their handlers, which tell the gates.
    sockets_->acceptors.clear();
    closeConnections();
    poll();
}

int Network::listen(int port, Gate& gate)
{
    try {
        const tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port));
        tcp::acceptor& acceptor = sockets_->acceptors.emplace_back(sockets_->context, address);
        sockets_->accept(acceptor, gate);
        // Asked of the socket, since for port 0 the system has chosen the number.
        return acceptor.local_endpoint().port();
    } catch (const asio::system_error& failure) {
        throw std::runtime_error(fmt::format("cannot listen on port {}: {}", port, failure.code().message()));
    }
}

bool Network::poll()
{
    return sockets_->context.poll() > 0;
}

void Network::waitForTraffic(std::chrono::milliseconds patience)
{
    // Runs one handler at most, or none once the time is up; `poll` then runs the others that are
    // ready.
    sockets_->context.run_one_for(patience);
}

void Network::closeConnections()
{
    for (const auto& each : sockets_->connections) {
        if (const auto connection = each.lock())
            connection->close();
    }
}

} // namespace tessarune::server
