// The divine beast. No screen feeds it, so it simply grows with its master.

#include "protocol/beast.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

constexpr int SILVER_FEEDS = 20;
constexpr int GOLD_FEEDS = 50;

void sendBeast(Turn& turn)
{
    const int topLevel = static_cast<int>(turn.tables["maidservantnew"].size());
    turn.send(protocol::BeastInfo{.uuid = "beast" + turn.player.uid,
                                  .level = std::clamp(turn.player.level() / 2, 1, topLevel),
                                  .feeds = {{SILVER_FEEDS, 0, GOLD_FEEDS, 0}}});
}

} // namespace

void addBeast(Rules& rules)
{
    rules.ready.add(sendBeast);
}

} // namespace tessarune::server
