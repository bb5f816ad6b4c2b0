// The divine beast. No screen feeds it, so it simply grows with its master.

#include "server/features/Beast.h"

#include "protocol/beast.h"
#include "server/battle/Team.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

constexpr int SILVER_FEEDS = 20;
constexpr int GOLD_FEEDS = 50;
/// With its fourth form it is grown up, and fights.
constexpr int FIGHTING_LEVEL = 31;

void sendBeast(Turn& turn)
{
    turn.send(protocol::BeastInfo{.uuid = "beast" + turn.player.uid,
                                  .level = beastLevelOf(turn.tables, turn.player),
                                  .feeds = {{SILVER_FEEDS, 0, GOLD_FEEDS, 0}}});
}

void joinTeam(Realm& realm, const Player& master, Team& team)
{
    const int level = beastLevelOf(realm.tables(), master);
    if (master.simulated || level < FIGHTING_LEVEL)
        return;
    const Row& form = realm.tables().row("maidservantnew", level);
    team.beast = beastFighter(realm.tables(), team, form.text("name"), form.integer("avatarId"),
                              form.integer("quality"));
}

} // namespace

int beastLevelOf(const Tables& tables, const Player& master)
{
    return std::clamp(master.level() / 2, 1, static_cast<int>(tables["maidservantnew"].size()));
}

void addBeast(Rules& rules)
{
    rules.ready.add(sendBeast);
    rules.teamFormed.add(joinTeam);
}

} // namespace tessarune::server
