#pragma once

#include "core/utils/HashMap.h"
#include "game/modules/task/model/BountyVo.h"

namespace tessarune {

/// The bounty orders on offer, and how many more the player may take.
class BountyModel {
public:
    using Order = std::shared_ptr<BountyVo>;

    static constexpr int ACCEPT_LIMIT = 5;

    void addTask(const Order& order) { taskMap.put(order->uid, order); }
    /// Both give null when there is no such order.
    Order delTask(const std::string& uid) { return taskMap.remove(uid); }
    Order getTask(const std::string& uid) const { return taskMap.getValue(uid); }
    /// The player's own first, then the best quality first.
    std::vector<Order> getTaskList() const;
    /// Until the next offer; below 0 once it is due.
    std::int64_t millisToRefresh() const;

    /// Seconds until the next offer, counted from the `millis()` at which they arrived.
    int remainRereshTime = 0;
    std::int64_t receiveTimer = 0;
    /// How many orders the player may still take.
    int currentTuneNum = 0;
    HashMap<std::string, Order> taskMap;
};

} // namespace tessarune
