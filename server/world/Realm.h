#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"
#include "protocol/framing.h"
#include "server/store/Store.h"
#include "server/world/Mirror.h"
#include "server/world/RealmKind.h"
#include "server/world/Rules.h"
#include "server/world/Tables.h"

namespace tessarune::server {

class Client;

/// One game server: its players, who of them is connected, and the transaction in which they change.
class Realm {
public:
    /// What the realms have in common.
    struct Shared {
        Store& store;
        const Tables& tables;
        const Rules& rules;
        const Clock& clock;
    };

    Realm(RealmKind kind, const Shared& shared, std::uint64_t seed);

    RealmKind kind() const { return kind_; }
    bool isVeteran() const { return kind_ == RealmKind::Veteran; }
    const Tables& tables() const { return shared_.tables; }
    const Rules& rules() const { return shared_.rules; }
    Store& store() { return shared_.store; }
    Random& random() { return random_; }

    /// Seconds since 1970, which suits a time that is stored.
    std::int64_t now() const { return shared_.clock.epochMillis() / 1000; }
    LocalTime localTime() const { return shared_.clock.localTime(); }

    // Records: structs with a `KEY` and `fields`, of the whole realm or of one player.

    template <class State>
    const State& read()
    {
        return readOf<State>({});
    }
    template <class State>
    State& edit()
    {
        return editOf<State>({});
    }
    template <class State>
    const State& readOf(const std::string& uid)
    {
        return store().read<State>(keyOf(State::KEY, uid));
    }
    template <class State>
    State& editOf(const std::string& uid)
    {
        return store().edit<State>(keyOf(State::KEY, uid));
    }

    // Players. To change one, make a `Turn`.

    bool exists(const std::string& uid);
    /// Refuses the request when there is no such player.
    const Player& player(const std::string& uid);
    /// Null when no role has that name.
    const Player* findByName(const PlayerText& name);
    /// Real and simulated, oldest first.
    std::vector<const Player*> players();
    /// Weakest first.
    std::vector<const Player*> simulatedPlayers();
    /// Lists a role with only its main hero, and returns its uid.
    std::string addPlayer(const PlayerText& name, int leaderId);

    bool isOnline(const std::string& uid) const { return online_.contains(uid); }
    std::vector<std::string> onlineUids() const;

    // Messages wait until the transaction has been stored.

    /// Does nothing when the player is not connected.
    void send(const std::string& uid, const protocol::Coded auto& message)
    {
        if (isOnline(uid))
            send(*online_.at(uid).client, message);
    }
    void send(Client& client, const protocol::Coded auto& message)
    {
        outbox_.emplace_back(&client, protocol::frame(message));
    }
    void broadcast(const protocol::Coded auto& message)
    {
        for (const std::string& uid : onlineUids())
            send(uid, message);
    }

    /// Runs `work` as one transaction: stored and sent whole, or, when it throws, not at all.
    void transact(const std::function<void()>& work);
    /// A transaction on one player; tests arrange their scenes with it.
    void act(const std::string& uid, const std::function<void(Turn&)>& work);

    // Used by the gate and by turns.

    /// Lets the features see time pass, when a new second has begun.
    void tick();
    void attach(Client& client, const std::string& uid);
    void detach(Client& client);
    Client* clientOf(const std::string& uid) const;
    void beginDay(Turn& turn);
    /// Has the player's client brought up to date when the transaction ends.
    void involve(const std::string& uid) { involved_.insert(uid); }
    /// Null when the player is not connected.
    Mirror* mirrorOf(const std::string& uid);
    const Mirror* viewMirrorOf(const std::string& uid) const;

private:
    struct Presence {
        Client* client;
        Mirror mirror;
    };

    std::string keyOf(std::string_view record, const std::string& uid) const;
    void transactOrTrace(const std::function<void()>& work);

    RealmKind kind_;
    Shared shared_;
    Random random_;
    std::int64_t lastTick_ = 0;
    std::map<std::string, Presence> online_;

    // The open transaction.
    std::set<std::string> involved_;
    std::map<std::string, Mirror> changedMirrors_;
    std::vector<std::pair<Client*, protocol::Body>> outbox_;
};

} // namespace tessarune::server
