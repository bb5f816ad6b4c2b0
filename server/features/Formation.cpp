// The line-up: who fights, and on which place.

#include "protocol/formation.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr Refusal MAIN_ROLE_MUST_FIGHT{801};
constexpr Refusal LINE_UP_IS_FULL{802};

constexpr int BENCH = 0;
constexpr int PLACES[] = {4, 1, 7, 5, 2, 8};

Hero* heroOn(Player& player, int place)
{
    const auto found = std::ranges::find(player.heroes, place, &Hero::place);
    return found == player.heroes.end() ? nullptr : &*found;
}

bool hasRoom(const Player& player)
{
    return std::ssize(player.lineUp()) < lineUpLimit(player.level());
}

/// Whoever stood there changes places with the hero. The main role steps aside rather than to the bench.
void moveTo(Player& player, Hero& hero, int place)
{
    require(std::ranges::count(PLACES, place) > 0, errors::NOT_ALLOWED);
    Hero* occupant = heroOn(player, place);
    if (!occupant) {
        require(hero.place != BENCH || hasRoom(player), LINE_UP_IS_FULL);
    } else if (hero.place == BENCH && player.isMain(*occupant)) {
        require(hasRoom(player), MAIN_ROLE_MUST_FIGHT);
        occupant->place = *std::ranges::find_if(PLACES, [&](int free) { return !heroOn(player, free); });
    } else {
        occupant->place = hero.place;
    }
    hero.place = place;
}

void placeHero(Turn& turn, const protocol::PlaceHero& request)
{
    Hero& hero = turn.hero(request.uid);
    if (request.place == BENCH) {
        require(!turn.player.isMain(hero), MAIN_ROLE_MUST_FIGHT);
        hero.place = BENCH;
    } else {
        moveTo(turn.player, hero, request.place);
    }
    // The client is answered even when nothing has changed.
    if (Mirror* mirror = turn.realm.mirrorOf(turn.player.uid))
        mirror->places.clear();
    turn.sync();
    turn.syncFormation();
}

} // namespace

void addFormation(Rules& rules)
{
    rules.on(placeHero);
}

} // namespace tessarune::server
