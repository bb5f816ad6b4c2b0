#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// The arena's ladder.
namespace tessarune::protocol {

using AskArena = Empty<ClientToServerMsg::GET_CHALLENGE>;
using AskArenaTopTen = Empty<ClientToServerMsg::REQ_CHALLEANGE_TOP10>;

struct ChallengePlayer {
    static constexpr MessageCode code{ClientToServerMsg::REQ_CHALLEGE_SOMEONE};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

struct Ranker {
    std::string uid;
    PlayerText name;
    /// The leader's row of "role".
    std::int32_t job{};
    std::int32_t level{};
    std::int32_t power{};
    std::int32_t rank{};
    void fields(auto& io) { io(uid, name, job, level, power, rank); }
};

/// Another player's challenge, as the defender reads of it.
struct DefenceReport {
    static constexpr std::int32_t HELD = 1;
    std::int32_t id{};
    PlayerText challenger;
    std::int32_t result{};
    /// The defender's rank afterwards.
    std::int32_t rank{};
    std::int64_t epochMillis{};
    void fields(auto& io) { io(id, challenger, result, rank, epochMillis); }
};

struct ArenaInfo {
    static constexpr MessageCode code{4044};
    std::int32_t rank{};
    std::int32_t fightsToday{};
    /// 0 while the salary can be claimed.
    std::int32_t rewardFlag{};
    /// The rank that the salary is paid for; 0 when none is due.
    std::int32_t rewardRank{};
    std::vector<DefenceReport> reports;
    std::vector<Ranker> nearby;
    void fields(auto& io) { io(rank, fightsToday, rewardFlag, rewardRank, reports, nearby); }
};

struct ArenaTopTen {
    static constexpr MessageCode code{4043};
    std::vector<Ranker> players;
    void fields(auto& io) { io(players); }
};

struct ArenaBattle {
    static constexpr MessageCode code{4046};
    /// The battle report, as JSON.
    std::string report;
    void fields(auto& io) { io(report); }
};

} // namespace tessarune::protocol
