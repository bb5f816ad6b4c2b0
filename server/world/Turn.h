#pragma once

#include "protocol/wire.h"
#include "server/world/Attributes.h"
#include "server/world/Realm.h"
#include "server/world/Refusal.h"

namespace tessarune::server {

/// One player while a request is being served. Rules change `player` freely: the client is told of every
/// difference before a `reply` and when the request ends. Nothing is stored or sent unless the whole
/// request succeeds, so a rule may take payment first and refuse later. Never keep a turn.
class Turn {
public:
    static constexpr int MAX_LEVEL = 120;
    /// As many as the card list can carry in one packet.
    static constexpr std::size_t MAX_CARDS = 1200;

    /// Also for another player, connected or not; refuses when there is no such player.
    Turn(Realm& home, const std::string& uid);

    Realm& realm;
    Player& player;
    const Tables& tables;
    Random& random;

    /// A feature's own record for this player: a struct with a `KEY` and `fields`.
    template <class State>
    State& state()
    {
        return realm.editOf<State>(player.uid);
    }

    // Talking to the client. Nothing happens when the player is not connected.

    /// Sends the records that have changed, then the message.
    void reply(const protocol::Coded auto& message)
    {
        sync();
        send(message);
    }
    /// Sends the message ahead of the changed records.
    void send(const protocol::Coded auto& message) { realm.send(player.uid, message); }

    /// Brings the client's records up to date now. The parts serve a rule whose order matters.
    void sync();
    void syncPurse();
    void syncCards();
    void syncHeroes();
    /// Each rise shows the new-hero overlay, unless `quietly`.
    void syncHeroCards(bool quietly = false);
    void syncSouls();
    void syncFormation();

    // Costs: each refuses the request when it cannot be met.

    void requireLevel(int level) const;
    void pay(Currency currency, std::int64_t amount);
    /// Takes materials or boxes from their stack.
    void takeItems(int modelId, int count = 1);
    void removeCard(std::string cardUid);

    /// The reference lasts until a hero, or a card, is gained or lost.
    Hero& hero(std::string_view uid);
    Card& card(std::string_view uid);

    // Gains.

    void gain(Currency currency, std::int64_t amount);
    /// `kind` runs from 1 (green) to 4 (orange).
    void gainSouls(int kind, int count);
    /// Any row of "skills"; materials and boxes stack. Returns the last card gained.
    Card& gainCard(int modelId, int count = 1);
    void gainChips(int chipId, int count = 1);
    /// A hero already owned becomes a spare card. True when the hero is new.
    bool gainHero(int modelId);
    /// A hero does not outgrow the main role.
    void gainExp(Hero& hero, std::int64_t exp);
    /// For everyone in the line-up: all of it for the main role, and a `companionShare` for each other hero.
    void gainExp(std::int64_t exp);
    /// Companions fall behind their master, so that there is something for souls to make up.
    static constexpr std::int64_t companionShare(std::int64_t exp) { return exp / 2; }

    /// Lets the features that count such things know; see `Rules::onDeed`.
    void announce(const Deed& deed);

private:
    std::string nextUid(char kind);
};

/// A hero of level 1 with the first element items.
Hero makeHero(const Tables& tables, std::string uid, int modelId);

} // namespace tessarune::server
