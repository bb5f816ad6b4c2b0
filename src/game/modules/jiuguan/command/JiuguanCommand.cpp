/*
 * Stores what the server says about the tavern in `JiuguanModel` and then notifies. `dispatch`
 * hands a packet to one of the two handlers, and both write the souls through `storeSouls`.
 */
#include "game/modules/jiuguan/command/JiuguanCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/jiuguan/Notifications.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "platform/runtime/Timers.h"
#include "platform/runtime/Trace.h"
#include "protocol/counters.h"
#include "protocol/tavern.h"

namespace tessarune {

namespace {

// The counts come by position: green, blue, purple, orange.
void storeSouls(const std::array<std::int32_t, 4>& souls)
{
    JiuguanModel& model = dataProxy().jiuguanModel();
    model.setSoulNumer(JiuguanModel::SOUL_GREEN, souls[0]);
    model.setSoulNumer(JiuguanModel::SOUL_BLUE, souls[1]);
    model.setSoulNumer(JiuguanModel::SOUL_PURPLE, souls[2]);
    model.setSoulNumer(JiuguanModel::SOUL_ORANGE, souls[3]);
}

void onOffer(const protocol::TavernOffer& offer)
{
    for (const int modelId : offer.heroes)
        trace("tavern offers {}", modelId);
    JiuguanModel& model = dataProxy().jiuguanModel();
    model.currentHeros = offer.heroes;
    // The time of arrival and the remaining seconds belong together: `secondsLeft` works from
    // both.
    model.receiveTimer = millis();
    model.remainTime = offer.secondsToRefresh;
    storeSouls(offer.souls);
    // Sent last, because its receivers read the model straight away.
    sendNotification(jiuguan::UPDATE_BY_REFRESH);
}

void onSouls(const protocol::SoulCounts& counts)
{
    storeSouls(counts.souls);
    sendNotification(jiuguan::SOUL_NUM_CHANGE);
}

} // namespace

void JiuguanCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onOffer, onSouls);
}

} // namespace tessarune
