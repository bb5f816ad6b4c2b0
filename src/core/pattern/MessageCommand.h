#pragma once

#include "platform/bus/Command.h"
#include "protocol/framing.h"

namespace tessarune {

/// The base of the commands that handle server messages. Write one function for each message and name
/// them all in `receive`:
///
///     void onSouls(const protocol::TavernSouls& message) { ... }
///
///     void JiuguanCommand::receive(const protocol::Packet& packet)
///     {
///         dispatch(packet, onSouls, onOffer);
///     }
///
/// A function runs only once its whole body has been decoded, so a malformed message changes nothing.
/// One that holds JSON parses it before it touches a model, for the same reason.
class MessageCommand : public Command {
public:
    /// Override only to take a plain notification as well, and pass the others on to this.
    void execute(const Notice& notice) override;

protected:
    virtual void receive(const protocol::Packet& packet) = 0;

    /// Runs the handler whose message has the packet's code. A code without one is consumed unread.
    template <protocol::Coded... Messages>
    static void dispatch(const protocol::Packet& packet, void (*... handlers)(const Messages&))
    {
        ((packet.code == Messages::code ? handlers(protocol::decode<Messages>(packet.body)) : void()), ...);
    }
};

} // namespace tessarune
