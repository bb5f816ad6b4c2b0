#pragma once

#include "tools/drive/Traffic.h"

namespace tessarune::drive {

/// A connection to a port of this machine that speaks the protocol with no client behind it.
class RawConnection {
public:
    /// Throws `std::system_error` when nothing listens there.
    explicit RawConnection(int port);
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    void send(protocol::BodyView bytes);
    void close();
    /// These two first take in what has arrived.
    Traffic& traffic();
    bool isOpen();

private:
    void read();

    int socket_;
    Traffic traffic_;
};

} // namespace tessarune::drive
