#pragma once

#include "platform/runtime/Owner.h"
#include "platform/runtime/Service.h"
#include "protocol/ClientToServerMsg.h"

namespace tessarune {

/// The one connection to the game server. A request made while it is down is dropped without a word.
class SocketManager : public Service<SocketManager>, private Owner {
public:
    /// A server message becomes the notification of this name followed by its code.
    static constexpr char MSG_PREFIX[] = "REC_";
    static std::string messageName(MessageCode code);

    SocketManager();
    ~SocketManager() override;

    /// Success arrives as `login::CONNECTED_SUCCESS`, failure as a tip.
    void connet(const std::string& host, int port);
    bool isConneted() const;
    /// Unlike a close by the server, this sends no notification.
    void closeConnet();

    /// `connection().send(protocol::SaveGuide{.guideId = 3});`
    template <protocol::Coded Request>
    void send(const Request& request)
    {
        sendEncoded(Request::code, [&request] { return protocol::encode(request); });
    }

    /// A request with an empty body.
    void sendSimple(MessageCode code) { sendMsg(code, {}); }
    /// A request whose body is one field.
    void sendSimple(std::int32_t value, MessageCode code);
    void sendSimple(const std::string& value, MessageCode code);

    void sendMsg(MessageCode code, protocol::BodyView body);
    void sendPackage(MessageCode code, protocol::BodyView body) { sendMsg(code, body); }

    /// For development: a host that contains this text is reached on this machine instead, at port 8800.
    /// Taken from TESSARUNE_DEV_REDIRECT; empty means off.
    std::string developmentRedirect;

private:
    struct Link;

    void sendEncoded(MessageCode code, const std::function<protocol::Body()>& encodeBody);
    void onClosed();
    void onError();

    std::unique_ptr<Link> link_;
};

inline SocketManager& connection()
{
    return SocketManager::getInstance();
}

} // namespace tessarune
