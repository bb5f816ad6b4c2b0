#pragma once

/// The map that the world boss and the box fight share: who is on it, and who must wait after a fight.

#include "server/world/Turn.h"

namespace tessarune::server {

struct BossMap {
    static constexpr char KEY[] = "boss map";
    std::set<std::string> visitors;
    /// Until when each player has to wait.
    std::map<std::string, std::int64_t> cooldowns;
    void fields(auto& io) { io(visitors, cooldowns); }
};

void sendToMap(Realm& realm, const protocol::Coded auto& message)
{
    for (const std::string& uid : realm.read<BossMap>().visitors)
        realm.send(uid, message);
}

/// Whether a connected player is on the map. Its simulated players act only then.
bool isMapWatched(Realm& realm);
/// The simulated players who are always on the map, weakest first.
std::vector<const Player*> mapResidents(Realm& realm);

/// Refuses the request unless the player is on the map and has no cooldown.
void requireReadyOnMap(Turn& turn);
void startCooldown(Realm& realm, const std::string& uid);

// What the two activities show to a player who arrives, and do when one steps away.
void showBoss(Turn& turn);
void showBoxes(Turn& turn);
void stopOpeningBox(Turn& turn);

/// Whether boxes stand on the map: after the fight's time, or once all monsters have fallen.
bool isBoxTime(Realm& realm);

} // namespace tessarune::server
