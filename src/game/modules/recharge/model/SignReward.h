#pragma once

#include "core/utils/StaticTable.h"
#include "game/modules/reward/model/RewardEntry.h"

namespace tessarune {

/// What a row of "qiandaoAwards" gives: silver, gold, then its cards, less any of amount zero.
std::vector<RewardEntry> signRewardsOf(const StaticRow& row);

} // namespace tessarune
