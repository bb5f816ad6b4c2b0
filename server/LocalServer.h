#pragma once

#include "platform/runtime/Clock.h"
#include "server/ServerOptions.h"
#include "server/world/RealmKind.h"

#include <memory>

namespace tessarune::server {

class Realm;

/// The stand-in for a real game server: two realms on loopback TCP and their list over HTTP.
/// All game work happens inside `poll`, on the caller's thread and the injected clock.
class LocalServer {
public:
    /// Throws `std::runtime_error`, with a message for the user, when a port or a file cannot be had.
    LocalServer(const ServerOptions& options, const Clock& clock);
    ~LocalServer();

    std::string serverListUrl() const;
    int port(RealmKind kind) const;
    Realm& realm(RealmKind kind);

    /// Serves what has arrived and what the clock has made due. True when anything came or went.
    bool poll();
    /// Sleeps until something arrives, for at most `patience`.
    void waitForTraffic(std::chrono::milliseconds patience);
    /// Hangs up on every client.
    void closeConnections();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace tessarune::server
