#pragma once

#include "protocol/ClientToServerMsg.h"

/// The idle slots: seats that yield by the minute.
namespace tessarune::protocol {

using OpenIdleSlots = Empty<ClientToServerMsg::SND_OPEN_XIANNVCHI>;
using CloseIdleSlots = Empty<ClientToServerMsg::SND_CLOSE_XIANNVCHI>;
using QuitIdleSeat = Empty<ClientToServerMsg::SEN_OUT_XIANNVCHI>;

/// Takes a free seat, or challenges its occupant, which `BattleReport` answers.
struct TakeIdleSeat {
    static constexpr MessageCode code{ClientToServerMsg::SND_ENTER_XIANNVCHI};
    std::string slotUuid;
    std::int32_t seat = 1;
    void fields(auto& io) { io(slotUuid, seat); }
};

struct ProtectIdleSeat {
    static constexpr MessageCode code{ClientToServerMsg::SEN_BATH_TOOL_SELECT};
    /// From 1 on, into `IDLE_PROTECTIONS`.
    std::int32_t option{};
    void fields(auto& io) { io(option); }
};

struct IdleProtection {
    int hours;
    int gold;
};
inline constexpr std::array<IdleProtection, 3> IDLE_PROTECTIONS{{{1, 10}, {2, 30}, {4, 60}}};

/// The time for which a seat is granted, from which the client works out the time spent.
inline constexpr int IDLE_SEAT_HOURS = 4;

struct IdleSeat {
    static constexpr char FREE[] = "0";
    std::string uuid = FREE;
    PlayerText name;
    std::int32_t level{};
    /// A row of "role".
    std::int32_t job{};
    std::int32_t sex{};
    /// Seconds.
    std::int32_t remainTime{};
    std::int32_t protectedTime{};
    void fields(auto& io) { io(uuid, name, level, job, sex, remainTime, protectedTime); }
};

/// By itself, a slot that has changed.
struct IdleSlot {
    static constexpr MessageCode code{4431};
    std::string uuid;
    /// A row of "xinanvpoolbase".
    std::int32_t modelId{};
    IdleSeat first;
    IdleSeat second;
    void fields(auto& io) { io(uuid, modelId, first, second); }
};

struct IdleSlots {
    static constexpr MessageCode code{4430};
    std::vector<IdleSlot> slots;
    void fields(auto& io) { io(slots); }
};

} // namespace tessarune::protocol
