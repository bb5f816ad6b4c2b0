/*
 * Adds the `card_frag` picture, scaled, and shifts it left of `right` by its width.
 */
#include "game/global/ui/ChipBadge.h"

#include "game/global/ui/Icon.h"

namespace tessarune {

Icon& addChipBadge(Node& parent, double right, double scale)
{
    Icon& badge = parent.add<Icon>("card_frag");
    badge.setScale(scale);
    badge.setX(right - badge.width());
    return badge;
}

} // namespace tessarune
