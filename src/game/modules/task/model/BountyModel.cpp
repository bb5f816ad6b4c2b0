/*
 * Gives access to the shared bounty model, sorts its orders for display and works out the time to
 * the next offer.
 */
#include "game/modules/task/model/BountyModel.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/Countdown.h"

#include <algorithm>

namespace tessarune {

BountyModel& DataModelProxy::bountyModel()
{
    return model<BountyModel>();
}

std::vector<BountyModel::Order> BountyModel::getTaskList() const
{
    std::vector<Order> orders = taskMap.values();
    // Pairs compare by `isMyself` first: the player's own order of quality 2 precedes another's of
    // quality 5.
    std::ranges::stable_sort(orders, std::greater(),
                             [](const Order& order) { return std::pair(order->isMyself, order->quality); });
    return orders;
}

std::int64_t BountyModel::millisToRefresh() const
{
    return Countdown::millisLeft(remainRereshTime, receiveTimer);
}

} // namespace tessarune
