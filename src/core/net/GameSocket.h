#pragma once

#include "platform/net/TcpClient.h"
#include "protocol/framing.h"

namespace tessarune {

/// Takes every packet that arrives, in the order of the stream.
class IDataReceiveHandler {
public:
    virtual ~IDataReceiveHandler() = default;
    /// The body is valid during the call only.
    virtual void executeHandle(MessageCode code, protocol::BodyView body) = 0;
};

/// Hears of the traffic, to show and hide a waiting view.
class INetWaitHandler {
public:
    virtual ~INetWaitHandler() = default;
    virtual void sendedHandler(MessageCode code) = 0;
    /// Runs before the data handler.
    virtual void receiveHandler(MessageCode code) = 0;
};

/// A connection that carries packets. It knows nothing of their meaning, retries nothing, and serves one
/// connection after another with the same handlers.
class GameSocket : public EventDispatcher {
public:
    static constexpr Event<> SOCKETCONNETED{"SOCKETCONNETED"};
    /// The server or the network ended the connection, or the stream made no sense.
    static constexpr Event<> SOCKETCLOSED{"SOCKETCLOSED"};
    static constexpr Event<> SOCKETERROR{"SOCKETERROR"};
    static constexpr Event<> SEND_BUT_NOT_CONNET{"SEND_BUT_NOT_CONNET"};

    /// The handlers must outlive the socket.
    explicit GameSocket(IDataReceiveHandler& dataHandler, INetWaitHandler* waitHandler = nullptr);

    void connect(const std::string& host, int port);
    /// Raises no event, and delivers nothing more.
    void close();
    bool connected() const { return tcp_.connected(); }

    /// False when nothing was written, because no connection is open or the body fits no packet.
    bool sendPackage(MessageCode code, protocol::BodyView body);

private:
    void onData(protocol::BodyView bytes);
    void onLost();

    IDataReceiveHandler& dataHandler_;
    INetWaitHandler* waitHandler_;
    TcpClient tcp_;
    protocol::PacketFramer framer_;
};

} // namespace tessarune
