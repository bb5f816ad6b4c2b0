/*
 * Each handler writes its report into the stage model and, for stars and reward states, then
 * notifies InstanceMediator. The model is always filled before the notice goes out, because the
 * listeners read from it.
 */
#include "game/modules/instance/command/InstanceCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/instance/Notifications.h"
#include "game/modules/instance/model/GuanKaModel.h"
#include "platform/runtime/Trace.h"
#include "protocol/stages.h"

namespace tessarune {

namespace {

void onReach(const protocol::StageReach& message)
{
    GuanKaModel& model = dataProxy().guankaModel();
    model.arriveId = message.arriveId;
    model.canSeeId = message.canSeeId;
}

// The stars are gathered into a new map that replaces the old one whole, while the fight counts
// are put in one by one, so a stage left out keeps its count.
void onStars(const protocol::StageStars& message)
{
    GuanKaModel& model = dataProxy().guankaModel();
    HashMap<int, int> stars;
    for (const auto& entry : message.stages) {
        stars.put(entry.stageId, entry.stars);
        model.fightNumMap.put(entry.stageId, entry.fightsToday);
    }
    model.setStarMap(std::move(stars));
    sendNotification(instance::UPDATE_STAR_NUM);
}

void onRewardStates(const protocol::StarRewardStates& message)
{
    for (const auto& entry : message.chapters) {
        dataProxy().guankaModel().threeStarRewardStateMap.put(entry.rawChapter, entry.state);
        trace("三星奖励：章节 {}，状态 {}", entry.rawChapter, entry.state);
    }
    sendNotification(instance::UPDATE_THREESTAR_REWARD_STATE);
}

} // namespace

void InstanceCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onReach, onStars, onRewardStates);
}

} // namespace tessarune
