#pragma once

#include "protocol/friends.h"

namespace tessarune::server {

class Tables;
struct Player;

/// How a player appears in other players' lists.
protocol::PlayerSummary summaryOf(const Tables& tables, const Player& player);

} // namespace tessarune::server
