#pragma once

#include "protocol/ClientToServerMsg.h"

/// Exploring: each try spends a charge, and charges come back with time.
namespace tessarune::protocol {

using AskExploreCharges = Empty<ClientToServerMsg::REQ_XUN_BAO_CD>;
using Explore = Empty<ClientToServerMsg::REQ_XUN_BAO>;
using BuyExploreCharges = Empty<ClientToServerMsg::REQ_BUY_XUNBAO>;

struct ExploreCharges {
    static constexpr MessageCode code{4560};
    std::int32_t charges{};
    /// Never 0 below the cap, or the client would ask again at once.
    std::int32_t secondsToNext{};
    std::int32_t purchases{};
    void fields(auto& io) { io(charges, secondsToNext, purchases); }
};

/// The special reward of an exploration.
enum class FindKind : std::int32_t {
    None,
    Gold,
    Silver,
    Reputation,
    LingQi,
    Counters,
    GreenSouls,
    BlueSouls,
    PurpleSouls,
    OrangeSouls,
    Card, ///< A row of "skills".
    Charms,
    Experience,
    Fragment,  ///< A row of "skillschiplist".
    Hero = 15, ///< A row of "heros".
};

struct ExploreOutcome {
    static constexpr MessageCode code{4561};
    /// The multiplier of a critical find; 0 for an ordinary one.
    std::int32_t baoji{};
    /// Silver.
    std::int32_t yb{};
    std::int32_t exp{};
    /// The special reward: its kind, how many, and which.
    FindKind oType{};
    std::int32_t oNum{};
    std::int32_t oValue{};
    void fields(auto& io) { io(baoji, yb, exp, oType, oNum, oValue); }
};

struct ExploreChargesBought {
    static constexpr MessageCode code{4562};
    std::int32_t unused{};
    std::int32_t count{};
    void fields(auto& io) { io(unused, count); }
};

} // namespace tessarune::protocol
