#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// The tavern: its offer, recruiting, and the souls that heroes absorb.
namespace tessarune::protocol {

using AskTavern = Empty<ClientToServerMsg::REQ_INIT_JIUGUAN>;

struct TavernOffer {
    static constexpr MessageCode code{4007};
    /// Hero model ids.
    std::vector<std::int32_t> heroes;
    /// Green, blue, purple and orange.
    std::array<std::int32_t, 4> souls{};
    std::int32_t secondsToRefresh{};
    void fields(auto& io) { io(heroes, souls, secondsToRefresh); }
};

struct Recruit {
    static constexpr MessageCode code{ClientToServerMsg::REQ_RECUIT_JIUGUAN};
    std::int32_t modelId{};
    void fields(auto& io) { io(modelId); }
};

struct RefreshTavern {
    static constexpr MessageCode code{ClientToServerMsg::SEND_REFRESH_ZHAOMU};
    static constexpr std::int32_t AUTOMATIC = 1;
    /// For a refresh token or, without one, for `GOLD_PRICE`.
    static constexpr std::int32_t PAID = 2;
    static constexpr int GOLD_PRICE = 10;
    std::int32_t mode{};
    void fields(auto& io) { io(mode); }
};

struct BuySouls {
    static constexpr MessageCode code{ClientToServerMsg::REQ_REFRESH_JIUGUAN};
    /// In silver, for the draws 1 to 3.
    static constexpr std::array<int, 3> PRICES{2'500, 25'000, 250'000};
    /// 1 green, 2 blue, 3 purple.
    std::int32_t draw{};
    std::int32_t times = 1;
    void fields(auto& io) { io(draw, times); }
};

struct AbsorbSouls {
    static constexpr MessageCode code{ClientToServerMsg::SEND_HUN_SHI};
    std::string heroUid;
    /// 1 green to 4 orange.
    std::int32_t kind{};
    std::int32_t count{};
    void fields(auto& io) { io(heroUid, kind, count); }
};

} // namespace tessarune::protocol
