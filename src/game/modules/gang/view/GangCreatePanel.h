#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class PromptInput;

/// The dialog that asks for a new guild's name. It emits `events::CLOSE` when it is done.
class GangCreatePanel : public Node {
public:
    GangCreatePanel();

    /// Puts it on the tips layer.
    void setup();

private:
    void confirm();

    PromptInput* name_ = nullptr;
};

} // namespace tessarune
