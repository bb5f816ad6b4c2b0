/*
 * Draws one prize as its picture with a coloured label of size 26, or closes the overlay when the
 * look has no picture.
 */
#include "game/modules/reward/view/ShengbingTrunResult.h"

#include "game/global/utils/HtmlTool.h"
#include "game/modules/reward/view/PrizeLook.h"

namespace tessarune {

void ShengbingTrunResult::setup(const ShengBingItemVo& card)
{
    const PrizeLook look = PrizeLook::inOverlay(card);
    if (look.object)
        presentOne(look.object, HtmlTool::getFont(look.label, 26, look.color));
    else
        emit(events::CLOSE);
}

} // namespace tessarune
