#pragma once

#include "core/utils/StaticTable.h"
#include "game/modules/reward/model/RewardEntry.h"

namespace tessarune {

/// What a row of "qiandaoAwards" lists in its cell: the silver and the gold that it gives, then its cards.
std::vector<RewardEntry> signCellRewardsOf(const StaticRow& row);
/// What the pop-up of a claimed row lists: silver and gold also when none, then its cards, or "材料" when it
/// names none.
std::vector<RewardEntry> signResponseRewardsOf(const StaticRow& row);

} // namespace tessarune
