#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// A tall tile of a strip, which lights up while it is pressed and reports a tap.
class PressableTile : public Node {
public:
    PressableTile();

protected:
    virtual void onTapped() = 0;
    /// Whether a point of the stage lies on a control of the tile, which takes its own presses.
    virtual bool isOnControl(Point) const { return false; }

    /// Hidden except during a press.
    void setPressedOverlay(Node& overlay);

private:
    void onTouch(const Touch& touch);
    void setPressed(bool pressed);

    Node* overlay_ = nullptr;
    bool pressed_ = false;
};

} // namespace tessarune
