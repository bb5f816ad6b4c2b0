#pragma once

#include "game/global/common/Config.h"
#include "platform/display/Node.h"

namespace tessarune {

/// One row of the server list. Its background gives way under a finger.
class ServerListItem : public Node {
public:
    /// `logined`: the current account has entered this server before.
    ServerListItem(ServerEntry server, bool logined);

    const ServerEntry data;

private:
    void addTexts(bool logined);
    void onTouch(const Touch& touch);

    Node& background_;
};

} // namespace tessarune
