#pragma once

#include "platform/display/Node.h"

#include <memory>

namespace tessarune {

class ScrollPanel;
class SkillVo;
class ZMinggeBagMenu;

/// Every fate card of the player: the idle ones on the left, the worn ones on the right.
class ZMinggeCardBag : public Node {
public:
    /// Builds and fills it, the first time.
    void show();
    /// Does nothing before the first `show`.
    void refresh();

protected:
    void onDispose() override;

private:
    Node& addCell(ScrollPanel& list, int perRow, Size pitch, const std::shared_ptr<SkillVo>& card);

    ScrollPanel* idle_ = nullptr;
    ScrollPanel* worn_ = nullptr;
    std::shared_ptr<ZMinggeBagMenu> menu_;
};

} // namespace tessarune
