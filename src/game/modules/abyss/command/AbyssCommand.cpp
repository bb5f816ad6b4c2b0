/*
 * Routes tower packets by message type: progress goes into the model, battles go to the replay.
 */
#include "game/modules/abyss/command/AbyssCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/abyss/Notifications.h"
#include "game/modules/abyss/model/AbyssModel.h"
#include "game/modules/fight/command/FightCommand.h"
#include "protocol/tower.h"

#include <algorithm>

namespace tessarune {

namespace {

void onInfo(const protocol::TowerInfo& message)
{
    AbyssModel& model = dataProxy().abyssModel();
    // Sets or clears the flag on each point of this floor, so no old flag survives there; other
    // floors keep theirs.
    for (const auto& point : model.getCengPoint(message.floor))
        point->isVisible = std::ranges::count(message.visiblePoints, point->id) > 0;
    model.cengReFreshType = message.resetType;
    model.currentCengId = message.floor;
    model.currentPointId = message.lastPassed;
    // Comes last, because the panel redraws from the model.
    sendNotification(abyss::UPDATE_GROUP, message.floor);
}

void onBattle(const protocol::TowerBattle& message)
{
    FightCommand::showReport(message.report);
}

} // namespace

void AbyssCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onInfo, onBattle);
}

} // namespace tessarune
