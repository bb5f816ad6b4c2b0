/*
 * Lays out the bodies for fighting and sweeping stages, and for stars and the rewards they bring.
 * Fights and sweeps name a stage by `stageId`, while star rewards are claimed and reported by raw
 * chapter, so one request serves normal and elite chapters alike.
 */
#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// The stages. A raw chapter is the chapter's number, plus `ELITE_CHAPTER_BASE` for its elite stages.
namespace tessarune::protocol {

// Chapter 3 travels as 3 and its elite stages as 1003. Normal chapter numbers have to stay below
// 1000, or the two ranges run into each other.
inline constexpr int ELITE_CHAPTER_BASE = 1000;

/// Answered by a battle report.
struct FightStage {
    static constexpr MessageCode code{ClientToServerMsg::REQ_FIGHT_FUBEN};
    std::int32_t stageId{};
    void fields(auto& io) { io(stageId); }
};

struct SweepStage {
    static constexpr MessageCode code{ClientToServerMsg::SEND_FUBEN_GUAJI};
    std::int32_t stageId{};
    std::int32_t fights{};
    void fields(auto& io) { io(stageId, fights); }
};

using AskStageStars = Empty<ClientToServerMsg::SEND_GUANKA_STAR_REQ>;
using AskStarRewards = Empty<ClientToServerMsg::SEND_THREE_STAR_REWARD_STATE>;

struct ClaimStarReward {
    static constexpr MessageCode code{ClientToServerMsg::SEND_GET_THREE_STAR_REWARD};
    std::int32_t rawChapter{};
    void fields(auto& io) { io(rawChapter); }
};

struct StageReach {
    static constexpr MessageCode code{4078};
    std::int32_t arriveId{};
    std::int32_t canSeeId{};
    void fields(auto& io) { io(arriveId, canSeeId); }
};

struct StageStars {
    static constexpr MessageCode code{4704};
    struct Entry {
        std::int32_t stageId{};
        std::int32_t stars{};
        std::int32_t fightsToday{};
        void fields(auto& io) { io(stageId, stars, fightsToday); }
    };
    // A 32-bit count, then 12 bytes for an entry: two stages take 4 + 24 = 28 bytes, and an empty
    // list still takes 4.
    std::vector<Entry> stages;
    void fields(auto& io) { io(stages); }
};

struct StarRewardStates {
    static constexpr MessageCode code{4705};
    struct Entry {
        std::int32_t rawChapter{};
        /// 0 not claimed, 1 claimed.
        std::int32_t state{};
        void fields(auto& io) { io(rawChapter, state); }
    };
    std::vector<Entry> chapters;
    void fields(auto& io) { io(chapters); }
};

} // namespace tessarune::protocol
