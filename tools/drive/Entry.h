#pragma once

#include "server/world/RealmKind.h"

namespace tessarune::drive {

class Driver;

/// Taps from start-up, or from the login screen, to the hub of one of the local server's realms, as a
/// guest. An account without a role there gets one: 武王, under a random name. Throws `DriveError` when
/// the client sticks on the way.
void enter(Driver& driver, server::RealmKind realm);

} // namespace tessarune::drive
