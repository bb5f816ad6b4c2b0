/*
 * Moves players between the home map and the boss map, and makes them wait between their actions
 * there. The state is the realm's `BossMap` record: `visitors` holds the uids of the players on
 * the map, and `cooldowns` the time at which each wait ends. A transfer request leads to `enter`
 * or `leave`, which keep `visitors` up to date and announce the change. `requireReadyOnMap` checks
 * both parts of the record, and `startCooldown` begins a new wait.
 */
#include "server/features/boss/BossMap.h"

#include "protocol/scene.h"
#include "protocol/worldboss.h"

#include <algorithm>

namespace tessarune::server {

namespace {

using protocol::TransferToMap;

constexpr Refusal NOT_ON_MAP{1401};
constexpr Refusal COOLING_DOWN{1402};

constexpr int OPENING_LEVEL = 20;
constexpr int COOLDOWN_SECONDS = 45;
/// The client's overlay ends when less than a second is left, and the two clocks round differently.
constexpr int GRACE_SECONDS = 2;
// Every sixth simulated player lives on the map: of 20, those at index 0, 6, 12 and 18.
constexpr std::size_t RESIDENT_STEP = 6;
constexpr protocol::SceneCell ENTRANCE{30, 30};

// Entries whose time has passed may stay in the map; they count as 0. The upper bound keeps a
// clock that was set back from making the wait longer than 45 seconds.
int cooldownLeft(Turn& turn)
{
    const auto& cooldowns = turn.realm.read<BossMap>().cooldowns;
    const auto until = cooldowns.find(turn.player.uid);
    if (until == cooldowns.end())
        return 0;
    return static_cast<int>(std::clamp<std::int64_t>(until->second - turn.realm.now(), 0, COOLDOWN_SECONDS));
}

// No position is stored, so everyone is described as standing at the entrance.
protocol::ScenePlayer describe(Realm& realm, const Player& player)
{
    const Row& leader = realm.tables().row("role", player.leaderId());
    return {.uid = player.uid,
            .name = player.name,
            .sex = leader.integer("sex"),
            .job = player.leaderId(),
            .level = player.level(),
            .mapId = TransferToMap::BOSS_MAP,
            .cellX = ENTRANCE.x,
            .cellY = ENTRANCE.y,
            .avatarId = leader.integer("avatarId")};
}

// Does nothing for a player who is not on the map, so it can be called at any login, logout or
// entry without a needless message.
void leave(Turn& turn)
{
    if (!turn.realm.read<BossMap>().visitors.contains(turn.player.uid))
        return;
    turn.realm.edit<BossMap>().visitors.erase(turn.player.uid);
    stopOpeningBox(turn);
    sendToMap(turn.realm, protocol::PlayerLeft{.uid = turn.player.uid});
}

void enter(Turn& turn)
{
    Realm& realm = turn.realm;
    turn.requireLevel(OPENING_LEVEL);
    // A player who enters twice is taken off first. The list of others, built before the player is
    // added to `visitors`, therefore does not contain the player.
    leave(turn);
    sendToMap(realm, protocol::PlayersEntered{{describe(realm, turn.player)}});

    protocol::PlayersEntered others;
    for (const Player* resident : mapResidents(realm))
        others.players.push_back(describe(realm, *resident));
    for (const std::string& uid : realm.read<BossMap>().visitors)
        others.players.push_back(describe(realm, realm.player(uid)));

    turn.send(protocol::SceneChanged{TransferToMap::BOSS_MAP, ENTRANCE});
    turn.send(others);
    realm.edit<BossMap>().visitors.insert(turn.player.uid);
    showBoss(turn);
    showBoxes(turn);
    turn.send(protocol::BossCooldown{cooldownLeft(turn)});
}

void transfer(Turn& turn, const TransferToMap& request)
{
    if (request.mapId == TransferToMap::BOSS_MAP)
        return enter(turn);
    // Any map but these two is refused, and the player stays where they were.
    require(request.mapId == TransferToMap::HOME_MAP, errors::NOT_FOUND);
    leave(turn);
    turn.send(protocol::SceneChanged{TransferToMap::HOME_MAP, ENTRANCE});
}

// The price is the time left, rounded up to full tens: 45 seconds cost 50 gold, 40 cost 40, and 1
// costs 10. With no time left it is free.
void clearCooldown(Turn& turn)
{
    // Priced by the seconds that the client shows, which are never more than these.
    if (const int left = cooldownLeft(turn); left > 0)
        turn.pay(Currency::Gold, (left - 1) / 10 * 10 + 10);
    turn.realm.edit<BossMap>().cooldowns.erase(turn.player.uid);
    turn.reply(protocol::BossCooldown{0});
}

} // namespace

// Only visitors who are online count; the residents do not make the map watched.
bool isMapWatched(Realm& realm)
{
    return std::ranges::any_of(realm.read<BossMap>().visitors,
                               [&realm](const std::string& uid) { return realm.isOnline(uid); });
}

std::vector<const Player*> mapResidents(Realm& realm)
{
    const std::vector<const Player*> all = realm.simulatedPlayers();
    std::vector<const Player*> residents;
    for (std::size_t index = 0; index < all.size(); index += RESIDENT_STEP)
        residents.push_back(all[index]);
    return residents;
}

void requireReadyOnMap(Turn& turn)
{
    require(turn.realm.read<BossMap>().visitors.contains(turn.player.uid), NOT_ON_MAP);
    // With 2 seconds left the player may already act, with 3 not yet.
    require(cooldownLeft(turn) <= GRACE_SECONDS, COOLING_DOWN);
}

// Takes a uid and not a turn, so it can be used for a player other than the one acting. A wait
// under way is replaced, not extended.
void startCooldown(Realm& realm, const std::string& uid)
{
    realm.edit<BossMap>().cooldowns[uid] = realm.now() + COOLDOWN_SECONDS;
    realm.send(uid, protocol::BossCooldown{COOLDOWN_SECONDS});
}

void addBossMap(Rules& rules)
{
    rules.on(transfer);
    rules.on(protocol::ClearBossCooldown::code, clearCooldown);
    // A step is not recorded or passed on here; it only breaks off the opening of a box.
    rules.on(protocol::MoveRole::code, stopOpeningBox);
    // At login too, in case the server stopped while the player was on the map.
    rules.loggedIn.add(leave);
    rules.loggedOut.add(leave);
}

} // namespace tessarune::server
