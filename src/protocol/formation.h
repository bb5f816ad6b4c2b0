#pragma once

/// Which heroes fight, and where they stand.

#include "protocol/ClientToServerMsg.h"

namespace tessarune::protocol {

struct HeroPlace {
    std::string uid;
    /// 1 to 9; 0 or less is the bench.
    std::int32_t place{};
    void fields(auto& io) { io(uid, place); }
};

/// The whole line-up.
struct Formation {
    static constexpr MessageCode code{4028};
    std::vector<HeroPlace> places;
    void fields(auto& io) { io(places); }
};

/// Answered by `Formation`.
struct PlaceHero {
    static constexpr MessageCode code{ClientToServerMsg::ROLE_FORMATE_UPD};
    std::string uid;
    std::int32_t place{};
    void fields(auto& io) { io(uid, place); }
};

} // namespace tessarune::protocol
