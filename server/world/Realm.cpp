/*
 * Keeps the roster of roles and carries changes to them through one transaction at a time. Work
 * edits records in the store, marks players as involved and queues messages; `transact` then syncs
 * those players, commits, and only after that adopts the changed mirrors and writes the queue to
 * the clients. When the work, a sync or the commit throws, the store is rolled back and the lists
 * of the open transaction are emptied, so no client hears of something that was not stored.
 */
#include "server/world/Realm.h"

#include "platform/runtime/Trace.h"
#include "server/world/Client.h"
#include "server/world/Turn.h"

#include <fmt/format.h>

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr int FIRST_PLAYER_NUMBER = 1001;
constexpr int MAIN_ROLE_PLACE = 4;

// `uids` stays in order of creation, and its size gives the next number in `addPlayer`: after 48
// roles comes 1001 + 48 = 1049. Removing an entry would make a number come up twice.
struct Roster {
    static constexpr char KEY[] = "roster";
    std::vector<std::string> uids;
    std::map<std::string, std::string> uidByName;
    void fields(auto& io) { io(uids, uidByName); }
};

} // namespace

Realm::Realm(RealmKind kind, const Shared& shared, std::uint64_t seed)
    : kind_(kind), shared_(shared), random_(seed)
{
}

std::string Realm::keyOf(std::string_view record, const std::string& uid) const
{
    // The prefix keeps the two kinds of realm apart in the store they share, as in
    // "new/player/1001".
    return fmt::format("{}/{}/{}", isVeteran() ? "veteran" : "new", record, uid);
}

bool Realm::exists(const std::string& uid)
{
    const auto& uids = read<Roster>().uids;
    return std::ranges::find(uids, uid) != uids.end();
}

const Player& Realm::player(const std::string& uid)
{
    require(exists(uid), errors::NO_SUCH_PLAYER);
    return readOf<Player>(uid);
}

const Player* Realm::findByName(const PlayerText& name)
{
    const auto& uids = read<Roster>().uidByName;
    const auto found = uids.find(name.plain());
    return found == uids.end() ? nullptr : &readOf<Player>(found->second);
}

std::vector<const Player*> Realm::players()
{
    std::vector<const Player*> all;
    for (const std::string& uid : read<Roster>().uids)
        all.push_back(&readOf<Player>(uid));
    return all;
}

std::vector<const Player*> Realm::simulatedPlayers()
{
    std::vector<const Player*> simulated = players();
    std::erase_if(simulated, [](const Player* each) { return !each->simulated; });
    return simulated;
}

std::string Realm::addPlayer(const PlayerText& name, int leaderId)
{
    Roster& roster = edit<Roster>();
    std::string uid = std::to_string(FIRST_PLAYER_NUMBER + roster.uids.size());
    roster.uids.push_back(uid);
    // A name that is already listed passes to the new uid, and `findByName` then no longer finds
    // the older role.
    roster.uidByName[name.plain()] = uid;

    Player& added = editOf<Player>(uid);
    added = {
        .uid = uid, .name = name, .heroes = {makeHero(tables(), uid, tables().row("role", leaderId).id())}};
    added.main().place = MAIN_ROLE_PLACE;
    return uid;
}

std::vector<std::string> Realm::onlineUids() const
{
    std::vector<std::string> uids;
    for (const auto& [uid, presence] : online_)
        uids.push_back(uid);
    return uids;
}

void Realm::transact(const std::function<void()>& work)
{
    try {
        work();
        // Goes over a copy, so a player first involved during this loop is not synced by it.
        for (const std::string& uid : std::set(involved_))
            Turn(*this, uid).sync();
        store().commit();
    } catch (...) {
        store().rollBack();
        involved_.clear();
        changedMirrors_.clear();
        outbox_.clear();
        throw;
    }
    involved_.clear();
    for (auto& [uid, mirror] : std::exchange(changedMirrors_, {}))
        online_.at(uid).mirror = std::move(mirror);
    for (const auto& [client, packet] : std::exchange(outbox_, {}))
        client->write(packet);
}

void Realm::act(const std::string& uid, const std::function<void(Turn&)>& work)
{
    transact([&] {
        Turn turn(*this, uid);
        work(turn);
    });
}

void Realm::transactOrTrace(const std::function<void()>& work)
{
    try {
        transact(work);
    } catch (const Refusal& refusal) {
        trace("server: work of its own was refused with code {}", refusal.code);
    } catch (const std::exception& failure) {
        trace("server: work of its own failed: {}", failure.what());
    }
}

void Realm::tick()
{
    const std::int64_t second = now();
    // The new second is noted before any work runs, so a tick whose work fails is not repeated
    // within that second.
    if (online_.empty() || std::exchange(lastTick_, second) == second)
        return;
    transactOrTrace([this] { rules().realmTick.run(*this); });
    for (const std::string& uid : onlineUids()) {
        // Each player has a separate transaction, so a failure for one does not undo the others.
        transactOrTrace([&] {
            Turn turn(*this, uid);
            beginDay(turn);
            rules().playerTick.run(turn);
        });
    }
}

void Realm::beginDay(Turn& turn)
{
    const int today = localTime().dayNumber();
    if (std::exchange(turn.player.day, today) != today)
        rules().newDay.run(turn);
}

void Realm::attach(Client& client, const std::string& uid)
{
    client.playerUid = uid;
    online_[uid] = {&client, {}};
}

void Realm::detach(Client& client)
{
    const std::string uid = std::exchange(client.playerUid, {});
    // From here on the player counts as offline, so `send` drops whatever the rules below address
    // to them.
    if (online_.erase(uid) == 0)
        return;
    transactOrTrace([&] {
        Turn turn(*this, uid);
        rules().loggedOut.run(turn);
    });
}

Client* Realm::clientOf(const std::string& uid) const
{
    return isOnline(uid) ? online_.at(uid).client : nullptr;
}

Mirror* Realm::mirrorOf(const std::string& uid)
{
    if (!isOnline(uid))
        return nullptr;
    // The first call in a transaction copies the mirror and later calls give the same copy. The
    // one in `online_` stays as it was until the commit, so a rollback need only drop the copy.
    return &changedMirrors_.try_emplace(uid, online_.at(uid).mirror).first->second;
}

const Mirror* Realm::viewMirrorOf(const std::string& uid) const
{
    if (const auto changed = changedMirrors_.find(uid); changed != changedMirrors_.end())
        return &changed->second;
    return isOnline(uid) ? &online_.at(uid).mirror : nullptr;
}

} // namespace tessarune::server
