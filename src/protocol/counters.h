#pragma once

#include "protocol/wire.h"

/// The player's currencies, stamina and spirit energy. Each value is the new total, not a change.
namespace tessarune::protocol {

struct Currencies {
    static constexpr MessageCode code{4002};
    std::int32_t silver{};
    std::int32_t gold{};
    std::int32_t reputation{};
    std::int32_t points{};
    void fields(auto& io) { io(silver, gold, reputation, points); }
};

struct Stamina {
    static constexpr MessageCode code{4004};
    std::int32_t stamina{};
    void fields(auto& io) { io(stamina); }
};

struct SpiritEnergy {
    static constexpr MessageCode code{4449};
    std::int32_t lingQi{};
    void fields(auto& io) { io(lingQi); }
};

struct SoulCounts {
    static constexpr MessageCode code{4005};
    /// Green, blue, purple and orange.
    std::array<std::int32_t, 4> souls{};
    void fields(auto& io) { io(souls); }
};

/// Only announces a purchase; the new totals come in their own messages.
struct StaminaBought {
    static constexpr MessageCode code{4161};
    std::int32_t unused{};
    std::int32_t amount{};
    void fields(auto& io) { io(unused, amount); }
};

/// Only announces a top-up; the new total comes in `Currencies`.
struct TopUpDone {
    static constexpr MessageCode code{4170};
    std::int32_t unused{};
    std::int32_t gold{};
    void fields(auto& io) { io(unused, gold); }
};

} // namespace tessarune::protocol
