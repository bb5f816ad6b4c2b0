/*
 * Replaces the stored line-up with the one in each formation message, then announces the change.
 */
#include "game/modules/fightset/command/FightsetCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/fightset/Notifications.h"
#include "game/modules/mainui/Notifications.h"
#include "protocol/formation.h"

namespace tessarune {

namespace {

void onFormation(const protocol::Formation& message)
{
    DataModelProxy& proxy = dataProxy();
    // Read before emplace, which always leaves a value: the first line-up sends false with the
    // power update, later ones true.
    const bool hadFormation = proxy.formation.has_value();
    proxy.formation.emplace();
    proxy.roleUidPosMap.clear();
    for (const auto& [uid, place] : message.places) {
        proxy.formation->put(uid, place);
        // A hero at place 0 stays in the formation but not in the lookup by place.
        if (place > 0)
            proxy.roleUidPosMap.put(place, uid);
    }
    sendNotification(fightset::UPDATE_FORMAT);
    sendNotification(mainui::POWER_SHOW_UPDATE, hadFormation);
}

} // namespace

void FightsetCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onFormation);
}

} // namespace tessarune
