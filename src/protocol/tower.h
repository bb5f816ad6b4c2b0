#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// The tower: floors of ten points, fought strictly in order.
namespace tessarune::protocol {

using AskTower = Empty<ClientToServerMsg::ABYSS_INFO>;

struct ResetTower {
    static constexpr MessageCode code{ClientToServerMsg::ABYSS_GROUP_REFRESH};
    std::int32_t floor{1};
    void fields(auto& io) { io(floor); }
};

struct FightTowerPoint {
    static constexpr MessageCode code{ClientToServerMsg::ABYSS_FIGHT};
    std::int32_t pointId{};
    void fields(auto& io) { io(pointId); }
};

struct TowerInfo {
    static constexpr MessageCode code{4130};
    static constexpr std::int32_t FREE_RESET = 1;
    static constexpr std::int32_t PAID_RESET = 2;
    std::int32_t floor{};
    std::int32_t resetType{};
    /// The points of that floor whose monsters still stand.
    std::vector<std::int32_t> visiblePoints;
    /// 0 when none is passed.
    std::int32_t lastPassed{};
    void fields(auto& io) { io(floor, resetType, visiblePoints, lastPassed); }
};

struct TowerBattle {
    static constexpr MessageCode code{4131};
    /// The battle report, as JSON.
    std::string report;
    void fields(auto& io) { io(report); }
};

} // namespace tessarune::protocol
