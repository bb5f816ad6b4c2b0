#pragma once

#include "protocol/PlayerText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessarune {

/// One player on the arena's ladder.
struct RankerVo {
    std::string uid;
    PlayerText name;
    /// The leader's row of "role".
    int job = 0;
    int level = 0;
    int power = 0;
    int rank = 0;
    /// It is an entry of the top ten, not of the nearby players.
    bool isTopTen = false;
};

/// A challenge that another player made against this one.
struct ChallengeReportVo {
    /// The report's line, as markup.
    std::string toString() const;

    int fightRptId = 0;
    PlayerText emenyName;
    /// 1 when the defence held.
    int result = 0;
    /// The player's rank afterwards.
    int rank = 0;
    /// Milliseconds since 1970.
    std::int64_t time = 0;
};

/// The player's standing in the arena, as the server last reported it.
class ChallengeModel {
public:
    /// Free fights a day, and the price in gold of each further one.
    static constexpr int fightMaxNum = 15;
    static constexpr int needYb = 10;

    /// The nearby players, then at most ten of the top.
    std::vector<RankerVo> getRankerList() const;
    bool hasFreeFight() const { return fightNum < fightMaxNum; }

    int currentRenk = 1;
    /// Fights used today.
    int fightNum = 0;
    /// Whether the salary can be claimed, and the rank that it is paid for; 0 when none is due.
    bool canGetReward = true;
    int rewardRank = 2;
    std::vector<RankerVo> rankerList;
    std::vector<ChallengeReportVo> reports;
    /// Best first.
    std::vector<RankerVo> topTenArr;
};

} // namespace tessarune
