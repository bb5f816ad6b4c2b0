/*
 * Cuts the bytes of each side into packets with a framer of its own and logs them in one shared
 * list.
 */
#include "tools/drive/Traffic.h"

namespace tessarune::drive {

void Traffic::record(Side from, protocol::BodyView bytes)
{
    protocol::PacketFramer& framer = from == Side::Client ? fromClient_ : fromServer_;
    framer.append(bytes);
    // A chunk may finish several packets or none; the rest waits in the framer for more bytes.
    while (const auto packet = framer.next())
        packets_.push_back({from, packet->code, {packet->body.begin(), packet->body.end()}});
}

void Traffic::beginStream()
{
    // The packets already logged stay.
    fromClient_.reset();
    fromServer_.reset();
}

std::vector<MessageCode> Traffic::codes(Side from) const
{
    std::vector<MessageCode> codes;
    for (const LoggedPacket& packet : packets_) {
        if (packet.from == from)
            codes.push_back(packet.code);
    }
    return codes;
}

} // namespace tessarune::drive
