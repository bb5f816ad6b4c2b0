#pragma once

#include <chrono>
#include <memory>

namespace tessarune::server {

class Gate;

/// The listening ports and their connections, on loopback only. Nothing happens between calls.
class Network {
public:
    Network();
    ~Network();

    /// Sends what arrives on `port` (0 for any free one) to the gate, and returns the port taken.
    /// Throws `std::runtime_error` when it is in use.
    int listen(int port, Gate& gate);

    /// True when anything came or went.
    bool poll();
    void waitForTraffic(std::chrono::milliseconds patience);
    void closeConnections();

private:
    struct Sockets;
    std::unique_ptr<Sockets> sockets_;
};

} // namespace tessarune::server
