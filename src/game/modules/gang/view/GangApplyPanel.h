#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class ScrollPanel;

/// The players who have applied to the master's guild, over a dimmed screen.
class GangApplyPanel : public Node {
public:
    /// `button` is where the button that opens it lies; a touch anywhere else outside the list hides it.
    explicit GangApplyPanel(const Rect& button);

    /// Puts it on the pop-up layer, with the list's bottom right corner at that point.
    void show(double x, double y);
    void hide() { removeFromParent(); }
    void updateContent();

private:
    void onListTouch(const Touch& touch);

    Node* window_ = nullptr;
    ScrollPanel* list_ = nullptr;
};

} // namespace tessarune
