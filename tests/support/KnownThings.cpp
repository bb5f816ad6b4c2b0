/*
 * Collects random names and ids that exist in a realm, for filling requests with values the server
 * can recognise. fillerFor hands one such collection over to a new Filler.
 */
#include "tests/support/KnownThings.h"

#include "server/world/Realm.h"

namespace tessarune {

namespace {

constexpr int SAMPLES = 4;
constexpr const char* TABLES[] = {
    "heros", "role",          "skills",       "skillschiplist",   "baseitem", "scencebase", "shenyuanbase",
    "task",  "xuanshangling", "levelUpAward", "chargeaccumulate", "qihuopu",  "yunbiao"};

} // namespace

KnownThings knownThings(Random& random, server::Realm& realm, const std::string& uid)
{
    const server::Player& player = realm.player(uid);
    const std::vector<const server::Player*> players = realm.players();
    // The player's own uid goes in twice, which doubles its share of the list.
    std::vector<std::string> names{uid, uid, player.name.plain()};
    std::vector<int> ids;
    for (int sample = 0; sample < SAMPLES; ++sample) {
        // Samples may repeat, and the other player may be the player itself. Four rounds over
        // thirteen tables give 52 ids.
        const server::Player& other = *random.pick(players);
        names.insert(names.end(), {other.uid, other.name.plain(), random.pick(player.heroes).uid});
        // A player may hold no cards, and there is then nothing to pick from.
        if (!player.cards.empty())
            names.insert(names.end(), {random.pick(player.cards).uid, random.pick(player.cards).uid});
        for (const char* table : TABLES)
            ids.push_back(random.pick(realm.tables()[table].rows()).id());
    }
    return {std::move(names), std::move(ids)};
}

Filler fillerFor(Random& random, server::Realm& realm, const std::string& uid)
{
    KnownThings known = knownThings(random, realm, uid);
    return {random, std::move(known.names), std::move(known.ids)};
}

} // namespace tessarune
