#pragma once

#include "game/modules/instance/view/RewardRow.h"

namespace tessarune {

class SkillVo;
struct RewardVo;

/// What a stage may drop: its first card and first fragment, or else its gold and soul.
class GuankaRewardIconTiao : public RewardRow {
public:
    explicit GuankaRewardIconTiao(double gap = 40) : RewardRow(gap) {}

    void reset(const RewardVo& vo);

private:
    // Both tell whether the drop counts as shown.
    bool showCard(int modelId, bool isChip);
    bool showFragment(int chipId);
    void showCurrencies(const RewardVo& vo);
};

} // namespace tessarune
