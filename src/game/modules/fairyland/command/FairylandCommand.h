#pragma once

#include "core/pattern/MessageCommand.h"

namespace tessarune {

/// Consumes the one message of the retired fairyland mode, which a server may still send.
class FairylandCommand : public MessageCommand {
public:
    static constexpr char NAME[] = "FairylandCommand";

protected:
    void receive(const protocol::Packet&) override {}
};

} // namespace tessarune
