#pragma once

/// Battle reports, each a JSON text; docs/battle.md describes it.

#include "protocol/ClientToServerMsg.h"

namespace tessarune::protocol {

struct BattleReport {
    static constexpr MessageCode code{4026};
    std::string json;
    void fields(auto& io) { io(json); }
};

/// Reports to ask for, one at a time.
struct BattleReportList {
    static constexpr MessageCode code{4027};
    std::vector<std::int32_t> reportIds;
    void fields(auto& io) { io(reportIds); }
};

/// Answered by `BattleReport`.
struct FetchBattleReport {
    static constexpr MessageCode code{ClientToServerMsg::REQ_FIGHT_FROM_LIST};
    std::int32_t reportId{};
    void fields(auto& io) { io(reportId); }
};

/// For each fight of a sweep, a report that holds only its result block.
struct SweepResults {
    static constexpr MessageCode code{4455};
    std::vector<std::string> results;
    void fields(auto& io) { io(results); }
};

} // namespace tessarune::protocol
