/*
 * Links the tower screen to its notifications. Showing it hides the main layer, opens the panel
 * and asks the server for the progress; UPDATE_GROUP then makes the panel draw itself.
 */
#include "game/modules/abyss/AbyssMediator.h"

#include "game/global/socket/SocketManager.h"
#include "game/modules/abyss/Notifications.h"
#include "game/modules/abyss/view/TowerPanel.h"
#include "game/modules/mainui/Notifications.h"
#include "protocol/tower.h"

namespace tessarune {

AbyssMediator::AbyssMediator() : BaseMediator(NAME), panel_(BasePanel::sendCurrentGoto) {}

void AbyssMediator::regInerestsHandlers()
{
    addHandler(abyss::SHOW, [this] {
        sendNotification(mainui::HIDEMAINUILAYER);
        panel_.open();
        connection().send(protocol::AskTower{});
    });
    addHandler(abyss::HIDE, [this] { panel_.close(); });
    // The floor in the notification is not used, since the panel takes its floor from the model. A
    // closed panel ignores the update.
    addHandler(abyss::UPDATE_GROUP, [this] {
        if (panel_)
            panel_->reset();
    });
    addHandler(mainui::TILI_SHOW_UPDATE, [this] {
        if (panel_)
            panel_->updateTilil();
    });
}

void AbyssMediator::onClearUi()
{
    panel_.close();
}

} // namespace tessarune
