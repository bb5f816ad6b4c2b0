#pragma once

#include "tools/drive/Driver.h"
#include "tools/drive/RawConnection.h"

namespace tessarune {

/// Somebody else on the embedded server, who speaks the protocol directly. Make one with `Journey::join`.
class OtherPlayer {
public:
    /// Registers an account and creates a role of that name. Throws when the server refuses.
    OtherPlayer(drive::Driver& driver, server::RealmKind realm, const std::string& name);

    const std::string& uid() const { return uid_; }

    /// When it returns, the server has answered everyone.
    void send(const protocol::Coded auto& request)
    {
        connection_.send(protocol::frame(request));
        driver_.settle();
    }

    template <protocol::Coded Message>
    std::vector<Message> received()
    {
        return connection_.traffic().all<Message>(drive::Side::Server);
    }

    void forgetTraffic() { connection_.traffic().clear(); }
    bool isConnected() { return connection_.isOpen(); }
    void leave();

private:
    drive::Driver& driver_;
    drive::RawConnection connection_;
    std::string uid_;
};

} // namespace tessarune
