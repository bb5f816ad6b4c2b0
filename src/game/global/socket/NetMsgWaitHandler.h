#pragma once

#include "core/net/GameSocket.h"

namespace tessarune {

/// Shows the spinner after a request whose answer the player waits for, and hides it on any packet.
class NetMsgWaitHandler : public INetWaitHandler {
public:
    void sendedHandler(MessageCode code) override;
    void receiveHandler(MessageCode code) override;

    void showWaiting(bool showMask);
    void hideWaiting();
};

} // namespace tessarune
