#pragma once

#include "protocol/wire.h"
#include "server/world/Player.h"

namespace tessarune::server {

class Turn;

/// What one client has been told of its player; `Turn::sync` sends the differences.
struct Mirror {
    /// Each part is as it was when last sent.
    Player told;
    /// The heroes and cards from which `heroBlocks` were worked out.
    std::vector<Hero> measuredHeroes;
    std::vector<Card> measuredCards;
    std::map<std::string, protocol::Body> heroBlocks;
    std::map<std::string, int> places;
};

/// Sends the role and all its records to a client that has just logged in.
void sendWholePlayer(Turn& turn);

} // namespace tessarune::server
