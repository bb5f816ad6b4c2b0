#pragma once

#include "protocol/framing.h"
#include "protocol/login.h"

namespace tessarune::server {

class Client;
class Realm;

/// The way into a realm: accounts, role creation, and handing each later request to its feature.
class Gate {
public:
    Gate(Realm& realm, bool slowHashing);

    /// A malformed request closes that client.
    void receive(Client& client, const protocol::Packet& packet);
    void leave(Client& client);

private:
    void dispatch(Client& client, const protocol::Packet& packet);
    void registerAccount(Client& client, const protocol::Register& request);
    void logIn(Client& client, const protocol::Login& request);
    void createRole(Client& client, const protocol::CreateRole& request);
    void admit(Client& client, const std::string& account);
    void serve(Client& client, const protocol::Packet& packet);
    std::string hash(const std::string& password) const;

    Realm& realm_;
    bool slowHashing_;
};

} // namespace tessarune::server
