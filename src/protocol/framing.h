#pragma once

/// Packets, the same in both directions: a 16-bit length that counts the whole packet, a 16-bit code,
/// and the body.

#include "protocol/wire.h"

#include <optional>

namespace tessarune::protocol {

inline constexpr std::size_t HEADER_BYTES = 4;
inline constexpr std::size_t MAX_BODY_BYTES = 0xFFFF - HEADER_BYTES;

/// One packet, looking at bytes that somebody else holds.
struct Packet {
    MessageCode code{};
    BodyView body;
};

/// The bytes of one packet. Throws `EncodeError` when the body exceeds `MAX_BODY_BYTES`.
Body frame(MessageCode code, BodyView body = {});

template <Coded Message>
Body frame(const Message& message)
{
    return frame(Message::code, encode(message));
}

/// Cuts a byte stream into packets, in time linear in the bytes however they arrive:
/// `framer.append(bytes); while (const auto packet = framer.next()) ...`
class PacketFramer {
public:
    void append(BodyView bytes);
    /// The next complete packet, whose body stays valid until the next `append`.
    std::optional<Packet> next();

    /// A length below `HEADER_BYTES` was met. Nothing after it can be trusted, so no packet follows.
    bool broken() const { return broken_; }
    std::size_t pendingBytes() const { return buffer_.size() - start_; }
    /// Starts a new stream. A body that is being read stays valid.
    void reset();

private:
    Body buffer_;
    std::size_t start_ = 0;
    bool broken_ = false;
};

} // namespace tessarune::protocol
