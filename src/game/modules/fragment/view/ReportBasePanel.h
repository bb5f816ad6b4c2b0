#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class ScrollPanel;

/// The base of pop-up lists of reports. A touch that ends outside the frame emits `events::CLOSE`.
class ReportBasePanel : public Node {
public:
    /// Puts it on the pop-up layer.
    virtual void pop();

protected:
    explicit ReportBasePanel(double frameWidth = 492, double frameHeight = 406);

    /// Where the frame lies on the screen.
    Rect frame;
    ScrollPanel* scroller;

private:
    void onTouch(const Touch& touch);
};

} // namespace tessarune
