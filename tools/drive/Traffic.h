#pragma once

#include "protocol/framing.h"

namespace tessarune::drive {

enum class Side { Client, Server };

struct LoggedPacket {
    Side from;
    MessageCode code;
    protocol::Body body;
};

/// The packets that have crossed one connection, in order.
class Traffic {
public:
    void record(Side from, protocol::BodyView bytes);
    /// Drops the half packets of a connection that has ended.
    void beginStream();

    const std::vector<LoggedPacket>& packets() const { return packets_; }
    void clear() { packets_.clear(); }

    std::vector<MessageCode> codes(Side from) const;

    template <protocol::Coded Message>
    std::vector<Message> all(Side from) const
    {
        std::vector<Message> messages;
        for (const LoggedPacket& packet : packets_) {
            if (packet.from == from && packet.code == Message::code)
                messages.push_back(protocol::decode<Message>(packet.body));
        }
        return messages;
    }

private:
    protocol::PacketFramer fromClient_;
    protocol::PacketFramer fromServer_;
    std::vector<LoggedPacket> packets_;
};

} // namespace tessarune::drive
