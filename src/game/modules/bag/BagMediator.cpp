/*
 * Opens the bag and the prize overlay on request. The two holders are independent, so a prize can
 * appear while the bag is closed.
 */
#include "game/modules/bag/BagMediator.h"

#include "game/global/Kit.h"
#include "game/modules/bag/Notifications.h"
#include "game/modules/bag/view/BagPanel.h"
#include "game/modules/reward/model/ShengBingItemVo.h"
#include "game/modules/reward/view/ShengbingTrunResult.h"
#include "game/modules/skill/Notifications.h"
#include "protocol/workshop.h"

namespace tessarune {

void BagMediator::regInerestsHandlers()
{
    // Opening lists all items, while a card update below keeps the current tab.
    addHandler(bag::OPEN_BAG, [this] { panel_.open().resetItems(); });
    addHandler(skill::SKILL_NUM_UPDATE, [this] {
        if (panel_)
            panel_->updateCurrent();
    });
    // While an overlay is open, a further prize does not replace it.
    addHandler(bag::SHOW_BOX_OPEN_RESULT, [this](const protocol::BoxOpened& prize) {
        // A hero has an overlay of its own.
        if (prize.type != protocol::BoxOpened::HERO && !result_)
            result_.open().setup(
                ShengBingItemVo{.num = prize.num, .targetModelId = prize.itemId, .type = prize.type});
    });
}

void BagMediator::onClearUi()
{
    panel_.close();
    result_.close();
}

} // namespace tessarune
