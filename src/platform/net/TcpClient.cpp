/*
 * Drives one socket at a time from the frame poll. `connect` makes a `Link`, whose handlers run
 * inside `poll` while it is connecting and move it to Established or Failed; `poll` then raises
 * the matching event. Once the link is open, `poll` writes what is left over and reads straight
 * from the socket, without handlers. Listeners may close, reconnect or destroy the client, so
 * `receive` checks before each read that the client and its link are still the same.
 */
#include "platform/net/TcpClient.h"

#include "platform/net/Wiretap.h"
#include "platform/runtime/Runtime.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <array>

namespace tessarune {

using asio::ip::tcp;

namespace {

constexpr std::int64_t CONNECT_TIMEOUT_MILLIS = 20'000;
/// How long sent bytes may go unacknowledged before the network counts as lost.
constexpr int SILENCE_TIMEOUT_MILLIS = 30'000;
constexpr std::size_t READ_BLOCK_BYTES = 16384;
/// A flood is taken over several frames.
constexpr int MAX_READS_PER_FRAME = 64;

using UserTimeout = asio::detail::socket_option::integer<IPPROTO_TCP, TCP_USER_TIMEOUT>;

} // namespace

struct TcpClient::Network {
    asio::io_context context;
};

/// One connection, from the name look-up on. Asio's handlers only record what happened; `poll` reports it.
struct TcpClient::Link : std::enable_shared_from_this<Link> {
    enum class State { Connecting, Established, Failed, Open };

    explicit Link(std::shared_ptr<Network> home)
        : network(std::move(home)), resolver(network->context), socket(network->context)
    {
    }

    void open(const std::string& host, int port)
    {
        // Failing here only sets the state, so the caller hears of a port such as 70000 in the
        // next poll, like other failures.
        if (host.empty() || port <= 0 || port > 65535)
            return fail(asio::error::invalid_argument);
        asio::error_code notNumeric;
        const auto address = asio::ip::make_address(host, notNumeric);
        if (!notNumeric)
            return connectTo({tcp::endpoint(address, static_cast<unsigned short>(port))});

        // The weak pointer lets a late answer find nothing once the link has been closed and
        // dropped.
        resolver.async_resolve(host, std::to_string(port), [weak = weak_from_this()](auto error, auto found) {
            if (const auto link = weak.lock())
                error ? link->fail(error) : link->connectTo({found.begin(), found.end()});
        });
    }

    void connectTo(std::vector<tcp::endpoint> endpoints)
    {
        candidates = std::move(endpoints);
        connectToNext();
    }

    void connectToNext()
    {
        const tcp::endpoint endpoint = candidates.front();
        candidates.erase(candidates.begin());
        // Each try gets a new socket, since the next address may be of another family, such as
        // IPv4 after IPv6.
        socket = tcp::socket(network->context);
        socket.async_connect(endpoint, [weak = weak_from_this()](asio::error_code error) {
            const auto link = weak.lock();
            if (link && !error)
                link->establish();
            else if (link)
                link->candidates.empty() ? link->fail(error) : link->connectToNext();
        });
    }

    void establish()
    {
        asio::error_code ignored;
        socket.non_blocking(true, ignored);
        socket.set_option(tcp::no_delay(true), ignored);
        socket.set_option(UserTimeout(SILENCE_TIMEOUT_MILLIS), ignored);
        state = State::Established;
    }

    void fail(asio::error_code error)
    {
        state = State::Failed;
        failure = error.message();
    }

    /// An error is left for the next read to report.
    void flush()
    {
        asio::error_code error;
        // The socket may take only a part: if it accepts 3000 of 5000 bytes, the other 2000 stay
        // in front for the next flush.
        if (!unsent.empty())
            unsent.erase(0, socket.write_some(asio::buffer(unsent), error));
    }

    // Declared first and so destroyed last: the resolver and the socket need its context to the
    // end.
    std::shared_ptr<Network> network;
    tcp::resolver resolver;
    tcp::socket socket;
    std::vector<tcp::endpoint> candidates;
    // One limit for the look-up and all addresses together, counted from the making of the link.
    std::int64_t deadline = millis() + CONNECT_TIMEOUT_MILLIS;
    State state = State::Connecting;
    std::string failure;
    std::string unsent;
};

TcpClient::TcpClient() : network_(std::make_shared<Network>())
{
    runtime().on(Runtime::POLL, *this, [this] { poll(); });
    Wiretap::getInstance().on(Wiretap::INJECT, *this, [this](Wiretap::Bytes bytes) { deliver(bytes); });
    Wiretap::getInstance().on(Wiretap::CUT, *this, [this] { lose(); });
}

TcpClient::~TcpClient() = default;

void TcpClient::connect(const std::string& host, int port)
{
    close();
    link_ = std::make_shared<Link>(network_);
    link_->open(host, port);
    Wiretap::getInstance().emit(Wiretap::CONNECTING);
}

void TcpClient::close()
{
    if (!link_)
        return;
    asio::error_code ignored;
    link_->socket.close(ignored);
    link_.reset();
}

bool TcpClient::connected() const
{
    // An Established link does not count yet; it opens in `poll`, just before CONNECTED.
    return link_ && link_->state == Link::State::Open;
}

void TcpClient::send(std::span<const std::uint8_t> bytes)
{
    if (!connected())
        return;
    Wiretap::getInstance().emit(Wiretap::SENT, bytes);
    link_->unsent.append(bytes.begin(), bytes.end());
    link_->flush();
}

void TcpClient::poll()
{
    // Keeps the link alive after `close` has reset `link_`, so that `failure` can still be read.
    const auto link = link_;
    if (!link)
        return;
    if (link->state == Link::State::Connecting) {
        // A context that has run out of work stops, and would run no later handler without this.
        network_->context.restart();
        network_->context.poll();
    }
    if (link->state == Link::State::Connecting && millis() > link->deadline)
        link->fail(asio::error::timed_out);

    if (link->state == Link::State::Failed) {
        close();
        emit(FAILED, link->failure);
    } else if (link->state == Link::State::Established) {
        link->state = Link::State::Open;
        emit(CONNECTED);
    } else if (link->state == Link::State::Open) {
        link->flush();
        receive(link);
    }
}

void TcpClient::receive(const std::shared_ptr<Link>& link)
{
    const Life self = life();
    std::array<std::uint8_t, READ_BLOCK_BYTES> block;
    // At most 64 blocks of 16384 bytes, 1 MiB, are read in a frame; the rest waits for the next
    // one.
    for (int reads = 0; reads < MAX_READS_PER_FRAME && *self && link_ == link; ++reads) {
        asio::error_code error;
        const std::size_t count = link->socket.read_some(asio::buffer(block), error);
        if (error == asio::error::would_block)
            return;
        // The end of the stream arrives as an error too, so an orderly close by the other side
        // also ends here.
        if (error)
            return lose();
        deliver({block.data(), count});
    }
}

void TcpClient::deliver(std::span<const std::uint8_t> bytes)
{
    Wiretap::getInstance().emit(Wiretap::RECEIVED, bytes);
    emit(DATA, bytes);
}

void TcpClient::lose()
{
    // An attempt still under way is left alone, so CUT touches open connections only.
    if (!connected())
        return;
    close();
    emit(CLOSED);
}

} // namespace tessarune
