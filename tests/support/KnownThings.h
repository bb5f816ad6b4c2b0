#pragma once

#include "tests/support/Hostile.h"

namespace tessarune {

namespace server {
class Realm;
}

/// The player's uids, some other players' uids and names, and a few ids of every table.
struct KnownThings {
    std::vector<std::string> names;
    std::vector<int> ids;
};
KnownThings knownThings(Random& random, server::Realm& realm, const std::string& uid);

/// A filler that knows the player's uids, some other players, and a few ids of every table.
Filler fillerFor(Random& random, server::Realm& realm, const std::string& uid);

} // namespace tessarune
