#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class RoleVo;
class ScrollPanel;
struct HeroTalent;

/// One skill or talent, grey until the hero's grade unlocks it.
class GradeCell : public Node {
public:
    explicit GradeCell(const HeroTalent& talent);
};

/// The skills tab of the hero screen and of the hero tip.
class RoleInfoUpgradePanel : public Node {
public:
    /// In the tip it is lower.
    explicit RoleInfoUpgradePanel(bool isTip = false);

    void resetByVo(const RoleVo& role);

private:
    ScrollPanel* rows_;
};

} // namespace tessarune
