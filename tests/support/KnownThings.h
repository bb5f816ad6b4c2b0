#pragma once

#include "tests/support/Hostile.h"

namespace tessarune {

namespace server {
class Realm;
}

/// A filler that knows the player's uids, some other players, and a few ids of every table.
Filler fillerFor(Random& random, server::Realm& realm, const std::string& uid);

} // namespace tessarune
