#pragma once

namespace tessarune::server {

class Tables;
struct Player;

/// The level of that player's divine beast.
int beastLevelOf(const Tables& tables, const Player& master);

} // namespace tessarune::server
