#pragma once

#include "platform/display/Node.h"

#include <memory>

namespace tessarune {

class SkillVo;

/// The small menu that a tap on a card of the card bag opens: feed, take off, sell.
class ZMinggeBagMenu : public Node {
public:
    /// Opens it beside a point of the stage, a moment later, so that the tap which asked does not close it.
    void show(double x, double y, std::shared_ptr<SkillVo> card);

private:
    void open(Point touch);
    void close();
    void run(int action);

    std::shared_ptr<SkillVo> card_;
    Handle opening_;
    Handle outsideTouch_;
};

} // namespace tessarune
