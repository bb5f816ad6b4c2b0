/*
 * Packs bodies into packets and cuts a byte stream back into them. A packet opens with two 16-bit
 * words, its length including the header and its code; `append()` collects bytes and `next()`
 * yields one packet per call.
 */
#include "protocol/framing.h"

namespace tessarune::protocol {

namespace {

std::uint16_t wordAt(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

} // namespace

Body frame(MessageCode code, BodyView body)
{
    if (body.size() > MAX_BODY_BYTES)
        throw EncodeError("a body is too long for one packet");
    Body packet =
        encode(static_cast<std::uint16_t>(HEADER_BYTES + body.size()), static_cast<std::int16_t>(code));
    packet.insert(packet.end(), body.begin(), body.end());
    return packet;
}

void PacketFramer::append(BodyView bytes)
{
    if (broken_)
        return;
    // Bytes already handed out are dropped here, not in `next()`, which only moves `start_`.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(std::exchange(start_, 0)));
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Packet> PacketFramer::next()
{
    if (pendingBytes() < HEADER_BYTES)
        return std::nullopt;

    const std::uint8_t* const header = buffer_.data() + start_;
    const std::size_t length = wordAt(header);
    // A length of 0 would never advance the stream, so framing stops until `reset()`.
    broken_ = length < HEADER_BYTES;
    if (broken_ || length > pendingBytes())
        return std::nullopt;

    start_ += length;
    return Packet{static_cast<std::int16_t>(wordAt(header + 2)), {header + HEADER_BYTES, header + length}};
}

void PacketFramer::reset()
{
    start_ = buffer_.size();
    broken_ = false;
}

} // namespace tessarune::protocol
