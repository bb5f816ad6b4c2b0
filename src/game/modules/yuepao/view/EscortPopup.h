#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// The base of the escort scene's two windows, which fade in and out on the pop-up layer and stay built.
class EscortPopup : public Node {
public:
    void show();
    void hide();

protected:
    EscortPopup();

    /// What to build on: its origin is the window's top left corner.
    Node& window() const { return *window_; }

private:
    Node* window_;
};

} // namespace tessarune
