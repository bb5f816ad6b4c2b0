#pragma once

namespace tessarune::server {

/// The two listed servers. A role on `New` starts at level 1 with the tutorial; one on `Veteran` starts
/// at level 60 with enough of everything to try each screen.
enum class RealmKind { New, Veteran };

} // namespace tessarune::server
