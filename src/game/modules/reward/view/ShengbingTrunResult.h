#pragma once

#include "game/modules/reward/model/ShengBingItemVo.h"
#include "game/modules/reward/view/RewardOverlay.h"

namespace tessarune {

/// Presents one prize of the lottery or of a box. Keep it in a `PanelHolder`:
/// `result_.open().setup({.num = 500, .type = ShengBingItemVo::SILVER});`
class ShengbingTrunResult : public RewardOverlay {
public:
    ShengbingTrunResult() { offerOkToTutorial(); }

    /// A prize that cannot be drawn emits `events::CLOSE` at once.
    void setup(const ShengBingItemVo& card);
};

} // namespace tessarune
