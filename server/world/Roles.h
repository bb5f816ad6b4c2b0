#pragma once

/// What roles start with: a newcomer's, a veteran's, and the simulated players'.

#include "protocol/PlayerText.h"

namespace tessarune::server {

class Realm;

inline constexpr int VETERAN_LEVEL = 60;

/// Gives a realm that has no players yet its simulated ones.
void populate(Realm& realm);

/// Makes a real player's role and returns its uid.
std::string makeRole(Realm& realm, const PlayerText& name, int leaderId);

} // namespace tessarune::server
