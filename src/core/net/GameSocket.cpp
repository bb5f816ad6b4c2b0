/*
 * Turns a TCP stream into packets and its state changes into events. Incoming bytes go through the
 * framer, and each whole packet goes to the wait handler and then to the data handler. Both a
 * closed connection and a broken stream end in `onLost`.
 */
#include "core/net/GameSocket.h"

#include "platform/runtime/Trace.h"

namespace tessarune {

GameSocket::GameSocket(IDataReceiveHandler& dataHandler, INetWaitHandler* waitHandler)
    : dataHandler_(dataHandler), waitHandler_(waitHandler)
{
    tcp_.on(TcpClient::CONNECTED, *this, [this] {
        trace("socket connected");
        emit(SOCKETCONNETED);
    });
    tcp_.on(TcpClient::FAILED, *this, [this](const std::string& reason) {
        trace("socket error: {}", reason);
        emit(SOCKETERROR);
    });
    tcp_.on(TcpClient::DATA, *this, [this](protocol::BodyView bytes) { onData(bytes); });
    tcp_.on(TcpClient::CLOSED, *this, [this] { onLost(); });
}

void GameSocket::connect(const std::string& host, int port)
{
    // Also drops any partial packet of the old connection, which would otherwise be joined to the
    // new stream.
    close();
    tcp_.connect(host, port);
}

void GameSocket::close()
{
    tcp_.close();
    framer_.reset();
}

bool GameSocket::sendPackage(MessageCode code, protocol::BodyView body)
{
    if (!connected()) {
        trace("Socket還沒有連接，需要连接 ");
        emit(SEND_BUT_NOT_CONNET);
        return false;
    }
    if (body.size() > protocol::MAX_BODY_BYTES) {
        trace("request {} is refused: {} bytes fit no packet", code, body.size());
        return false;
    }

    trace("send cmd={}   body.length = {}", code, body.size());
    tcp_.send(protocol::frame(code, body));
    // Told only after the send, so a refused request starts no waiting.
    if (waitHandler_)
        waitHandler_->sendedHandler(code);
    return true;
}

void GameSocket::onData(protocol::BodyView bytes)
{
    framer_.append(bytes);
    // One read may hold several packets or only part of one; the rest waits in the framer for more
    // bytes.
    while (const auto packet = framer_.next()) {
        trace("服务器推送消息：{}", packet->code);
        if (waitHandler_)
            waitHandler_->receiveHandler(packet->code);
        dataHandler_.executeHandle(packet->code, packet->body);
    }
    if (framer_.broken()) {
        trace("a packet is shorter than its own header");
        onLost();
    }
}

void GameSocket::onLost()
{
    // Closed before the event, so that a listener may connect again from within it.
    close();
    trace("socket closed");
    emit(SOCKETCLOSED);
}

} // namespace tessarune
