#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// The chain of main tasks, and the bounty orders.
namespace tessarune::protocol {

struct CurrentTask {
    static constexpr MessageCode code{4040};
    std::int32_t taskId{};
    std::int32_t state{};
    void fields(auto& io) { io(taskId, state); }
};

/// With equal ids a change of state, otherwise the step to the next task.
struct TaskStateUpdate {
    static constexpr MessageCode code{4041};
    std::int32_t oldId{};
    std::int32_t newId{};
    std::int32_t state{};
    void fields(auto& io) { io(oldId, newId, state); }
};

struct TaskRemoved {
    static constexpr MessageCode code{4042};
    std::int32_t taskId{};
    void fields(auto& io) { io(taskId); }
};

struct ChapterArrived {
    static constexpr MessageCode code{4444};
    std::int32_t chapter{};
    void fields(auto& io) { io(chapter); }
};

struct HandInTask {
    static constexpr MessageCode code{ClientToServerMsg::GET_TASK_REWARD};
    std::int32_t taskId{};
    void fields(auto& io) { io(taskId); }
};

using AskBounties = Empty<ClientToServerMsg::REQ_BOUNTY_INFO>;

struct AcceptBounty {
    static constexpr MessageCode code{ClientToServerMsg::ACCEPT_BOUNTY};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

struct BountyOwner {
    /// Empty or "0" while the order is on offer.
    std::string uid;
    PlayerText name;
    std::int32_t level{};
    std::int32_t protectSeconds{};
    void fields(auto& io) { io(uid, name, level, protectSeconds); }
};

struct BountyOffer {
    static constexpr MessageCode code{4145};
    struct Order {
        std::string uid;
        /// A row of "xuanshangling".
        std::int32_t orderId{};
        std::int32_t unused{};
        BountyOwner owner;
        void fields(auto& io) { io(uid, orderId, unused, owner); }
    };
    std::int32_t refreshSeconds{};
    std::int32_t acceptsLeft{};
    std::vector<Order> orders;
    void fields(auto& io) { io(refreshSeconds, acceptsLeft, orders); }
};

struct BountyChanged {
    static constexpr MessageCode code{4146};
    static constexpr std::int32_t UPDATED = 0;
    static constexpr std::int32_t GONE = 1;
    std::string uid;
    std::int32_t orderId{};
    std::int32_t flag{};
    BountyOwner owner;
    void fields(auto& io) { io(uid, orderId, flag, owner); }
};

struct BountyAccepted {
    static constexpr MessageCode code{4147};
    std::int32_t acceptsLeft{};
    std::string uid;
    std::int32_t unused{};
    void fields(auto& io) { io(acceptsLeft, uid, unused); }
};

/// The order leaves the offer; if it was the player's own, it has been finished.
struct BountyLeft {
    static constexpr MessageCode code{4148};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

} // namespace tessarune::protocol
