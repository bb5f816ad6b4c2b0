/*
 * Speaks to a local port over a plain socket and records both directions in `traffic_`. Nothing
 * runs in the background: arrived bytes are taken in when `send`, `traffic` or `isOpen` leads to
 * `read`, which also notices that the other side has hung up. From then on `socket_` is -1.
 */
#include "tools/drive/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace tessarune::drive {

namespace {

/// A connect that a signal interrupted goes on by itself: waits until it has ended, and gives its outcome as
/// an errno, 0 when it got through. A fuzzer's timer, for one, interrupts a process every second.
int connectedAfterSignal(int socket)
{
    pollfd waiting{.fd = socket, .events = POLLOUT, .revents = 0};
    while (::poll(&waiting, 1, -1) < 0) {
        if (errno != EINTR)
            return errno;
    }
    // Writable means that the attempt has ended, not that it succeeded; SO_ERROR holds the
    // outcome.
    int reason = 0;
    socklen_t size = sizeof reason;
    return ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &reason, &size) == 0 ? reason : errno;
}

} // namespace

RawConnection::RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int reason =
        ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
    if (reason == EINTR)
        reason = connectedAfterSignal(socket_);
    if (reason != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        // `reason` was saved earlier because closing can change errno.
        close();
        throw std::system_error(reason, std::generic_category(), "cannot connect");
    }
    const int yes = 1;
    ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

RawConnection::~RawConnection()
{
    close();
}

void RawConnection::send(protocol::BodyView bytes)
{
    // `isOpen` reads first, so what had arrived is recorded before these bytes. MSG_NOSIGNAL turns
    // a broken pipe into an error instead of a SIGPIPE.
    if (isOpen() && ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0)
        traffic_.record(Side::Client, bytes);
}

void RawConnection::close()
{
    if (socket_ >= 0)
        ::close(std::exchange(socket_, -1));
}

Traffic& RawConnection::traffic()
{
    read();
    return traffic_;
}

bool RawConnection::isOpen()
{
    read();
    return socket_ >= 0;
}

void RawConnection::read()
{
    std::array<std::uint8_t, 16384> block;
    // Ends when nothing more is waiting (EAGAIN), or when a hang-up, seen as a count of 0, or
    // another error has led to `close`.
    while (socket_ >= 0) {
        const ssize_t count = ::recv(socket_, block.data(), block.size(), MSG_DONTWAIT);
        if (count > 0)
            traffic_.record(Side::Server, {block.data(), static_cast<std::size_t>(count)});
        else if (count < 0 && errno == EAGAIN)
            return;
        else
            close();
    }
}

} // namespace tessarune::drive
