/*
 * Passes the server's list of claimed level awards to the model and then announces it.
 */
#include "game/modules/reward/command/RewardCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/recharge/Notifications.h"
#include "game/modules/reward/Notifications.h"
#include "game/modules/reward/model/LevelUpAwardModel.h"
#include "protocol/welfare.h"

namespace tessarune {

namespace {

void onClaimed(const protocol::ClaimedLevelAwards& message)
{
    // The marks come first: `RewardMediator` presents an award only if it is already marked as
    // claimed.
    dataProxy().levelAwardModel().reset(message.ids);
    sendNotification(recharge::UPDATE_LEVEL_AWARD);
    sendNotification(reward::LEVELAWARD_RESPONSE);
}

} // namespace

void RewardCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onClaimed);
}

} // namespace tessarune
