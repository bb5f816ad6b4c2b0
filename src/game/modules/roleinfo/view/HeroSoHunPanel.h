#pragma once

#include "game/global/ui/PopBlackPanel.h"

namespace tessarune {

class YuanbaoTiao;

/// The window in which souls are bought (souhun) with silver, in three draws of rising price.
class HeroSoHunPanel : public PopBlackPanel {
public:
    HeroSoHunPanel();

    /// Shows the player's silver again.
    void updateYuanbao();

private:
    YuanbaoTiao* mySliverTiao_;
};

} // namespace tessarune
