#pragma once

#include "protocol/wire.h"

namespace tessarune::server {

/// One connected client, whatever carries its bytes.
class Client {
public:
    virtual ~Client() = default;

    virtual void write(const protocol::Body& packet) = 0;
    /// The realm hears of it later, never from inside this call.
    virtual void close() = 0;

    /// Empty until it has logged in.
    std::string account;
    /// Empty until its account has a role.
    std::string playerUid;
};

} // namespace tessarune::server
