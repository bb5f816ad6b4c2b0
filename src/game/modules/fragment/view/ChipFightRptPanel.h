#pragma once

#include "game/modules/fragment/view/ReportBasePanel.h"

namespace tessarune {

/// Who has lately tried to rob the player, newest first.
class ChipFightRptPanel : public ReportBasePanel {
public:
    ChipFightRptPanel();

    void pop() override;
    void update();
};

} // namespace tessarune
