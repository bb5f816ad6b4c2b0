#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// How to reach the game's support, as text that can be copied. It lies on the native stage, and the game
/// takes no touches until a click beside the box has closed it.
class GmInfo {
public:
    void show();
    void hide();

private:
    Ref<Node> popup_;
};

} // namespace tessarune
