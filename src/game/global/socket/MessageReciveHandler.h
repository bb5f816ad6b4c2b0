#pragma once

#include "core/net/GameSocket.h"

namespace tessarune {

/// Turns each packet into the notification of its command. A packet without a command is dropped, and so
/// is one that its command cannot read; the stream goes on.
class MessageReciveHandler : public IDataReceiveHandler {
public:
    void executeHandle(MessageCode code, protocol::BodyView body) override;
};

} // namespace tessarune
