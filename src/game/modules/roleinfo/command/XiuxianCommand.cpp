/*
 * Copies a star map message into the shared XiuxianModel and only then announces it, so listeners
 * find the new state there. With isRuning set the message is announced as a lit point, otherwise
 * as a plain update.
 */
#include "game/modules/roleinfo/command/XiuxianCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/XiuxianModel.h"

namespace tessarune {

namespace {

void onStarMap(const protocol::StarMap& message)
{
    XiuxianModel& model = dataProxy().xiuxianModel();
    model.isMain = message.owner.who;
    model.currentUuid = message.owner.uid;
    model.currentLinktype = message.linkType;
    model.currentPosition = message.position;
    model.achieves = message.totals;
    sendNotification(model.isRuning ? roleinfo::XIU_XIAN_RUNTO : roleinfo::XIU_XIAN_UPDATE);
}

} // namespace

void XiuxianCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onStarMap);
}

} // namespace tessarune
