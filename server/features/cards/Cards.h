#pragma once

/// The rules of cards and fragments, one file for each.
namespace tessarune::server {

class Rules;

void addWearing(Rules& rules);
void addCombining(Rules& rules);
void addDecomposing(Rules& rules);
void addHunting(Rules& rules);
void addBoxes(Rules& rules);
void addFragments(Rules& rules);

} // namespace tessarune::server
