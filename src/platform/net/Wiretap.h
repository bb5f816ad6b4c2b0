#pragma once

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Service.h"

#include <cstdint>
#include <span>

namespace tessarune {

/// Where the test driver listens in on the TCP clients and plays the part of the network.
class Wiretap : public Service<Wiretap>, public EventDispatcher {
public:
    using Bytes = std::span<const std::uint8_t>;

    // Raised by the clients.
    static constexpr Event<> CONNECTING{"connecting"};
    static constexpr Event<Bytes> SENT{"sent"};
    static constexpr Event<Bytes> RECEIVED{"received"};

    // Raised by the driver.
    /// The clients take these bytes as if they had arrived.
    static constexpr Event<Bytes> INJECT{"inject"};
    /// The open connections are lost.
    static constexpr Event<> CUT{"cut"};
};

} // namespace tessarune
