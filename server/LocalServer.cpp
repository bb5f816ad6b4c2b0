/*
 * Wires up a server of two realms over one account store, each behind its own gate and port, and
 * publishes both ports in an XML server list. `Parts` owns everything and builds it in the order
 * of its members, and the public methods forward to it. The caller drives the work by calling
 * `poll` repeatedly, with `waitForTraffic` to sleep in between.
 */
#include "server/LocalServer.h"

#include "server/net/ListServer.h"
#include "server/net/Network.h"
#include "server/store/Database.h"
#include "server/world/Gate.h"
#include "server/world/Realm.h"

#include <fmt/format.h>

namespace tessarune::server {

namespace {

std::string listDocument(const std::string& lowestVersion, int newPort, int veteranPort)
{
    return fmt::format(R"(<?xml version="1.0" encoding="utf-8"?>
<servers reViewSId="review" inReviewVesion="" lowestVesion="{}">
  <s id="new" name="初入昆仑" ip="127.0.0.1" port="{}" order="2" state="1" recommand="1" new="1"/>
  <s id="veteran" name="封神高台" ip="127.0.0.1" port="{}" order="1" state="2" recommand="2" new="0"/>
</servers>
)",
                       lowestVersion, newPort, veteranPort);
}

std::filesystem::path databaseFile(const ServerOptions& options)
{
    // Without this check an empty data directory would give the relative path accounts.sqlite, a
    // file in the working directory.
    return options.dataDirectory.empty() ? "" : options.dataDirectory / "accounts.sqlite";
}

} // namespace

// The order of the members matters: each one uses those above it, and they are destroyed in
// reverse, so the network goes before the gates and the gates before their realms. The options are
// copied, but the clock is held by reference and must outlive the server.
struct LocalServer::Parts {
    const ServerOptions options;
    const Clock& clock;

    std::shared_ptr<const Tables> sharedTables =
        options.tables ? options.tables : std::make_shared<const Tables>(options.installDirectory);
    const Tables& tables = *sharedTables;
    Database database{databaseFile(options), options.durable};
    Store store{database};
    Rules rules = gameRules();

    Realm newRealm{RealmKind::New, {store, tables, rules, clock}, options.seed};
    Realm veteranRealm{RealmKind::Veteran, {store, tables, rules, clock}, options.seed + 1};
    Gate newGate{newRealm, options.durable};
    Gate veteranGate{veteranRealm, options.durable};

    Network network{};
    // Keeps the port that `listen` returns, since the option may be 0 for any free port and the
    // list has to name the real one.
    int newPort = network.listen(options.newPort, newGate);
    int veteranPort = network.listen(options.veteranPort, veteranGate);
    ListServer list{options.listPort, listDocument(options.lowestVersion, newPort, veteranPort)};
};

LocalServer::LocalServer(const ServerOptions& options, const Clock& clock) : parts_(new Parts{options, clock})
{
}

// Defined here because `Parts` is incomplete in the header, where `std::unique_ptr` could not
// delete it.
LocalServer::~LocalServer() = default;

std::string LocalServer::serverListUrl() const
{
    return parts_->list.url();
}

int LocalServer::port(RealmKind kind) const
{
    return kind == RealmKind::New ? parts_->newPort : parts_->veteranPort;
}

Realm& LocalServer::realm(RealmKind kind)
{
    return kind == RealmKind::New ? parts_->newRealm : parts_->veteranRealm;
}

bool LocalServer::poll()
{
    parts_->newRealm.tick();
    parts_->veteranRealm.tick();
    return parts_->network.poll();
}

void LocalServer::waitForTraffic(std::chrono::milliseconds patience)
{
    parts_->network.waitForTraffic(patience);
}

void LocalServer::closeConnections()
{
    parts_->network.closeConnections();
}

} // namespace tessarune::server
