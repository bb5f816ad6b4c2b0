/*
 * Plays the server side of a TCP connection with non-blocking sockets. Accepting and reading
 * return at once, so the other side must have acted before a test calls them.
 */
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace tessarune {

/// The far end of one connection at a time, on a free loopback port.
class Peer {
public:
    Peer()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener_, 4);
        // The address was bound with port 0, for which the system picks a free port; this reads
        // back which one.
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~Peer()
    {
        hangUp();
        stopListening();
    }

    // False when nobody is waiting. The old socket is not closed here, so hangUp comes before the
    // next accept.
    bool accept() { return (socket_ = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; }
    void hangUp() { close(std::exchange(socket_, -1)); }
    void stopListening() { close(std::exchange(listener_, -1)); }
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
    // would end the test program.
    void write(std::string_view bytes) const { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    const std::string& readAll()
    {
        char block[65536];
        // Stops when nothing more is waiting or the connection has ended. Earlier bytes stay in
        // received_, so the result grows from call to call.
        for (ssize_t count; (count = read(socket_, block, sizeof block)) > 0;)
            received_.append(block, static_cast<std::size_t>(count));
        return received_;
    }

    int port = 0;

private:
    int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int socket_ = -1;
    std::string received_;
};

} // namespace tessarune
