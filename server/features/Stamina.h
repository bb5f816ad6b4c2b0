#pragma once

#include <string_view>

/// Stamina comes back with time and can be bought. Features spend it with `Turn::pay`.
namespace tessarune::server {

class Turn;

/// The kind of the `Deed` that a purchase announces, once it is counted.
inline constexpr std::string_view STAMINA_BOUGHT = "stamina bought";

/// The shop's state message tells the client this count, from which it prices the next purchase.
int staminaPurchasesToday(Turn& turn);

} // namespace tessarune::server
