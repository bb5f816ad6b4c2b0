#pragma once

#include <string>
#include <string_view>

/// The arena: one ladder of all the realm's players, its battles, and the daily salary that a rank earns.
namespace tessarune::server {

class Realm;

/// The kind of the `Deed` that a challenge announces, won or lost.
inline constexpr std::string_view ARENA_FOUGHT = "arena fought";

/// 1 is the best.
int arenaRankOf(Realm& realm, const std::string& uid);

} // namespace tessarune::server
