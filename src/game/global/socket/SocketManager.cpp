/*
 * Owns the socket with its two handlers, and turns socket events into notifications, traces and
 * tips. Typed requests and strings are encoded in `sendEncoded` and then join the ready-made
 * bodies in `sendMsg`. A request that cannot be encoded or sent ends in
 * `fightConfig().requestFailed()`. Packets that arrive go straight from the socket to the
 * handlers.
 */
#include "game/global/socket/SocketManager.h"

#include "core/net/ZeroByteArray.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/WaitingManager.h"
#include "game/global/socket/MessageReciveHandler.h"
#include "game/global/socket/NetMsgWaitHandler.h"
#include "game/global/tips/ToolTip.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/login/Notifications.h"
#include "platform/formats/Convert.h"
#include "platform/runtime/Trace.h"

#include <cstdlib>

namespace tessarune {

namespace {

constexpr char DEVELOPMENT_HOST[] = "127.0.0.1";
constexpr int DEVELOPMENT_PORT = 8800;

protocol::Body bodyOf(const auto& field)
{
    ZeroByteArray bytes;
    bytes(field);
    return bytes.takeBody();
}

} // namespace

// The socket refers to both handlers, so it must stay the last member: it is then built after them
// and destroyed before them.
struct SocketManager::Link {
    MessageReciveHandler dataHandler;
    NetMsgWaitHandler waitHandler;
    GameSocket socket{dataHandler, &waitHandler};
};

std::string SocketManager::messageName(MessageCode code)
{
    return MSG_PREFIX + std::to_string(code);
}

SocketManager::SocketManager() : link_(std::make_unique<Link>())
{
    // `getenv` gives null for an unset variable, and the redirect then stays empty.
    if (const char* fragment = std::getenv("TESSARUNE_DEV_REDIRECT"))
        developmentRedirect = fragment;

    GameSocket& socket = link_->socket;
    socket.on(GameSocket::SOCKETCONNETED, *this, [] { sendNotification(login::CONNECTED_SUCCESS); });
    socket.on(GameSocket::SOCKETCLOSED, *this, [this] { onClosed(); });
    socket.on(GameSocket::SOCKETERROR, *this, [this] { onError(); });
    socket.on(GameSocket::SEND_BUT_NOT_CONNET, *this, [] { trace("sendButNotConnet"); });
}

// Defaulted here because `unique_ptr` can delete a `Link` only where that type is complete.
SocketManager::~SocketManager() = default;

void SocketManager::connet(const std::string& host, int port)
{
    trace("try connect to host={} , port={}", host, port);
    // The test for empty comes first, since every host contains the empty text. With "test" set, a
    // host "test-a" is replaced together with its port.
    if (!developmentRedirect.empty() && contains(host, developmentRedirect))
        link_->socket.connect(DEVELOPMENT_HOST, DEVELOPMENT_PORT);
    else
        link_->socket.connect(host, port);
}

bool SocketManager::isConneted() const
{
    return link_->socket.connected();
}

void SocketManager::closeConnet()
{
    link_->socket.close();
}

void SocketManager::sendSimple(std::int32_t value, MessageCode code)
{
    sendMsg(code, bodyOf(value));
}

void SocketManager::sendSimple(const std::string& value, MessageCode code)
{
    sendEncoded(code, [&value] { return bodyOf(value); });
}

void SocketManager::sendMsg(MessageCode code, protocol::BodyView body)
{
    if (!link_->socket.sendPackage(code, body))
        fightConfig().requestFailed();
}

// Takes a function instead of a finished body so that the encoding itself runs inside the `try`.
// When it throws, nothing is sent.
void SocketManager::sendEncoded(MessageCode code, const std::function<protocol::Body()>& encodeBody)
{
    try {
        sendMsg(code, encodeBody());
    } catch (const protocol::EncodeError& error) {
        trace("request {} is refused: {}", code, error.what());
        fightConfig().requestFailed();
    }
}

void SocketManager::onClosed()
{
    trace("the connection to the server is lost");
    // The answer that was waited for can no longer come over this connection, so the wait ends
    // before the login is told.
    waiting().hideLazyLoading();
    sendNotification(login::RE_LOGIN, true);
}

void SocketManager::onError()
{
    // During the game a waiting text or spinner is left up, and just the tip appears.
    if (!globals().isGaming)
        waiting().hideLazyLoading();
    simpleTip("连接不到服务器，网络连接不通或者服务器维护中");
}

} // namespace tessarune
