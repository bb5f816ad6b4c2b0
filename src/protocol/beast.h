#pragma once

#include "protocol/wire.h"

/// The divine beast that every player owns.
namespace tessarune::protocol {

/// The silver feeds' limit and count, then the gold feeds'. A message may end before or within any of them.
struct FeedCounters {
    static constexpr std::size_t MOST = 4;
    std::vector<std::int32_t> values;

    void fields(Writer& io) { io(repeated(values, std::ssize(values))); }
    void fields(Reader& io)
    {
        io(repeated(values,
                    static_cast<std::int64_t>(std::min(MOST, io.remaining() / sizeof(std::int32_t)))));
    }
};

struct BeastInfo {
    static constexpr MessageCode code{4013};
    std::array<std::int32_t, 3> unused{};
    std::string uuid;
    std::int32_t level{};
    std::int32_t exp{};
    std::int32_t loyal{};
    /// Five pairs of id and experience, then five more values; the client uses none of them.
    std::array<std::int32_t, 15> skills{};
    FeedCounters feeds;
    void fields(auto& io) { io(unused, uuid, level, exp, loyal, skills, feeds); }
};

struct BeastChanged {
    static constexpr MessageCode code{4015};
    std::string uuid;
    std::int32_t loyal{};
    std::int32_t level{};
    std::int32_t exp{};
    FeedCounters feeds;
    void fields(auto& io) { io(uuid, loyal, level, exp, feeds); }
};

struct BeastBattle {
    static constexpr MessageCode code{4102};
    /// The battle report, as JSON.
    std::string report;
    void fields(auto& io) { io(report); }
};

struct BeastFed {
    static constexpr MessageCode code{4565};
    std::int32_t baoji{};
    std::int32_t exp{};
    void fields(auto& io) { io(baoji, exp); }
};

} // namespace tessarune::protocol
