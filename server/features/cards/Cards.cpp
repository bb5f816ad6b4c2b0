/*
 * Registers the rules for all kinds of card handling through a single call.
 */
#include "server/features/cards/Cards.h"

namespace tessarune::server {

void addCards(Rules& rules)
{
    addWearing(rules);
    addCombining(rules);
    addDecomposing(rules);
    addHunting(rules);
    addBoxes(rules);
    addFragments(rules);
}

} // namespace tessarune::server
