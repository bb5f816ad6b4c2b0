/*
 * Registers an empty handler for each of the five world map notifications, whatever payload it
 * carries, so that sending one has no effect.
 */
#include "game/modules/worldmap/WorldmapMediator.h"

#include "game/modules/worldmap/Notifications.h"

namespace tessarune {

void WorldmapMediator::regInerestsHandlers()
{
    const auto accept = [this](const auto&... notifications) { (addHandler(notifications, [] {}), ...); };
    accept(worldmap::SHOW, worldmap::HIDE, worldmap::RUN_TO, worldmap::TRANS_TO_MAP,
           worldmap::TRANS_MAP_AND_HIDE_PANEL);
}

} // namespace tessarune
