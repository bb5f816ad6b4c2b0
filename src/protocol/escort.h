#pragma once

#include "protocol/ClientToServerMsg.h"

/// Escorting a messenger, and robbing the escorts of others.
namespace tessarune::protocol {

using AskEscorts = Empty<ClientToServerMsg::REQ_YUEPAO_INFO>;

struct StartEscort {
    static constexpr MessageCode code{ClientToServerMsg::SND_START_YUEPAO};
    /// The client never asks for a guard.
    bool guarded{};
    void fields(auto& io) { io(guarded); }
};

/// Pays for a chance at a better messenger.
struct RefreshMessenger {
    static constexpr MessageCode code{ClientToServerMsg::REQ_UPDATE_ROSE};
    static constexpr std::int32_t SILVER = 1;
    static constexpr std::int32_t GOLD = 2;
    std::int32_t payment{};
    void fields(auto& io) { io(payment); }
};

struct RobEscort {
    static constexpr MessageCode code{ClientToServerMsg::REQ_ROB_YUEBAO};
    std::string ownerUid;
    void fields(auto& io) { io(ownerUid); }
};

/// By the client's clock that escort's time is up.
struct CheckEscortEnd {
    static constexpr MessageCode code{ClientToServerMsg::REQ_CHECK_YUEPAO_END};
    std::string ownerUid;
    void fields(auto& io) { io(ownerUid); }
};

struct Escort {
    /// The owner's uid, name, level and row of "role".
    std::string uuid;
    PlayerText name;
    std::int32_t lv{};
    std::int32_t job{};
    /// The figure that it shows once it has arrived.
    std::int32_t avatarId{};
    /// Seconds.
    std::int32_t remainTime{};
    /// The messenger: a row of "yunbiao".
    std::int32_t flowerModelId{};
    std::int32_t robedNum{};
    /// 1 when a guardian beats every robber.
    std::int32_t isProtected{};
    void fields(auto& io)
    {
        io(uuid, name, lv, job, avatarId, remainTime, flowerModelId, robedNum, isProtected);
    }
};

struct EscortCompleted {
    static constexpr MessageCode code{4115};
    std::int32_t reward{};
    std::int32_t total{};
    void fields(auto& io) { io(reward, total); }
};

struct EscortInfo {
    static constexpr MessageCode code{4116};
    std::int32_t escortsDone{};
    std::int32_t robsDone{};
    std::int32_t messenger{};
    std::vector<Escort> escorts;
    void fields(auto& io) { io(escortsDone, robsDone, messenger, escorts); }
};

/// An escort has begun or changed; without remaining time it has ended.
struct EscortChanged {
    static constexpr MessageCode code{4117};
    /// The receiver's own count.
    std::int32_t escortsDone{};
    Escort escort;
    void fields(auto& io) { io(escortsDone, escort); }
};

struct MessengerChanged {
    static constexpr MessageCode code{4118};
    std::int32_t messenger{};
    std::int32_t escortsDone{};
    void fields(auto& io) { io(messenger, escortsDone); }
};

struct EscortEnded {
    static constexpr MessageCode code{4119};
    std::string ownerUid;
    void fields(auto& io) { io(ownerUid); }
};

using MessengerUnchanged = Empty<4120>;

struct EscortRobResult {
    static constexpr MessageCode code{4121};
    /// Reputation; 0 when the attempt failed.
    std::int32_t taken{};
    std::int32_t robsDone{};
    void fields(auto& io) { io(taken, robsDone); }
};

/// Someone has attacked the player's escort.
struct EscortRobbed {
    static constexpr MessageCode code{4122};
    std::string uuid;
    PlayerText name;
    /// The reputation lost; 0 when the attempt failed.
    std::int32_t meili{};
    void fields(auto& io) { io(uuid, name, meili); }
};

struct EscortRobberies {
    static constexpr MessageCode code{4123};
    /// Oldest first.
    std::vector<EscortRobbed> reports;
    void fields(auto& io) { io(reports); }
};

} // namespace tessarune::protocol
