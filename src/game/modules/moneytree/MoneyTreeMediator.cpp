/*
 * Opens the panel on SHOW without coins, and lets UPDATE refresh it with coins only if it is open.
 */
#include "game/modules/moneytree/MoneyTreeMediator.h"

#include "game/modules/moneytree/Notifications.h"

namespace tessarune {

void MoneyTreeMediator::regInerestsHandlers()
{
    addHandler(moneytree::SHOW, [this] { panel_.open().updateNum(false); });
    addHandler(moneytree::UPDATE, [this] {
        if (panel_)
            panel_->updateNum(true);
    });
}

} // namespace tessarune
