#pragma once

#include <vector>

namespace tessarune {

class StaticRow;

/// What one fight gives, and what it may drop.
struct RewardVo {
    /// From a row of "monstergroup"; a missing row gives nothing.
    static RewardVo makeRewardVo(const StaticRow& row);

    int exp = 0;
    int sliver = 0;
    int dropYuanbao = 0;
    /// A soul kind, 1 (green) to 4 (orange), or 0.
    int dropHun = 0;
    std::vector<int> dropCards;
    std::vector<int> dropFragments;
};

} // namespace tessarune
