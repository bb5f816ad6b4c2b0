#pragma once

#include "game/global/common/Config.h"
#include "platform/display/Node.h"

namespace tessarune {

class ScrollPanel;

/// The screen on which the player chooses a game server.
class ServerListPanel : public Node {
public:
    static constexpr Event<ServerEntry> SERVER_SELECTED{"ServerListPanel.SERVER_SELECTED"};
    static constexpr Event<> SERVER_BACK{"ServerListPanel.SERVER_BACK"};

    ServerListPanel();

    /// Rebuilds the list for the current account; the servers that it has entered come first.
    void reset();

private:
    void addLegend();
    /// The row under the point where a tap ended, which may be another than where it began.
    void choose(Point at);

    ScrollPanel* list_ = nullptr;
};

} // namespace tessarune
