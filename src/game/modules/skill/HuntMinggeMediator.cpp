/*
 * Opens the card hunt on request and forwards hunt and money updates to its panel. Updates that
 * arrive while the panel is closed are dropped here, because the handlers only tell an open panel
 * to redraw.
 */
#include "game/modules/skill/HuntMinggeMediator.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/skill/Notifications.h"
#include "game/modules/skill/view/HuntMinggePanel.h"
#include "protocol/workshop.h"

namespace tessarune {

void HuntMinggeMediator::regInerestsHandlers()
{
    addHandler(skill::SHOW_CARD_HUNT, [this] {
        sendNotification(mainui::HIDEMAINUILAYER);
        panel_.open();
        // Asked for after the panel is open, so that the `REFRESH_HUNT` raised by an arriving hunt
        // state finds a panel to update.
        connection().send(protocol::AskHunt{});
    });
    addHandler(skill::REFRESH_HUNT, [this] {
        if (panel_)
            panel_->updateCardShow();
    });
    addHandler(skill::UPDATE_HUNT_RESULT, [this] {
        if (panel_)
            panel_->huntResultShow();
    });
    addHandler(roleinfo::MONEY_CHANGE, [this] {
        if (panel_)
            panel_->updateMoney();
    });
}

void HuntMinggeMediator::onClearUi()
{
    panel_.close();
}

} // namespace tessarune
