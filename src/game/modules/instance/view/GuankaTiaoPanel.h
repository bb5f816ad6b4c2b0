#pragma once

#include "game/global/ui/ScrollPanel.h"

namespace tessarune {

class GuankaRewardPanel;
class GuankaTiao;
class ThreeStarRewardTiao;

/// The strip of one chapter: a tile for each stage on offer, then the three-star tile. A tap on a tile
/// unfolds its detail beside it.
class GuankaTiaoPanel : public ScrollPanel {
public:
    GuankaTiaoPanel();

    /// With `slide` it moves to its end a moment later.
    void update(int chapter, bool isElite = false, bool slide = true);
    /// Lights the tile of that stage and moves to it.
    void find(int gkId);
    /// `index` is a stage's order within its chapter.
    void slideToIndex(int index);
    void updateThreeStarTiao();

private:
    void registerTargets();
    void append(GuankaTiao& tile);
    void light(GuankaTiao* lit);
    void slideToEnd();
    void onTileTapped(int position);
    /// The tiles from `firstShifted` on make room for the detail.
    void layOut(int firstShifted);

    /// The stage tiles, then the three-star tile.
    std::vector<GuankaTiao*> tiles_;
    Ref<GuankaTiao> litTile_;
    Ref<ThreeStarRewardTiao> threeStarTile_;
    Ref<GuankaRewardPanel> detail_;
};

} // namespace tessarune
