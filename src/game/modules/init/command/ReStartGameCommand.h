#pragma once

#include "platform/display/Node.h"
#include "platform/runtime/Service.h"

namespace tessarune {

/// Starts the game over after a lost display or a long absence: it clears everything and shows a picture
/// whose tap leads back to the login screen. It is called directly, not through the bus.
class ReStartGameCommand : public Service<ReStartGameCommand> {
public:
    /// While a restart is showing its picture, a second one changes nothing more.
    void run();

private:
    static void clearOhter();
    void showPicture();
    void onTap();
    void recover();

    /// The picture on its black ground; there for as long as the restart lasts.
    Ref<Node> cover_;
    Handle recovery_;
};

} // namespace tessarune
