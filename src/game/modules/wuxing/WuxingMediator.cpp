/*
 * Connects two notifications to one panel holder. Showing hides the main interface's layer before
 * the panel opens; an upgrade reaches the panel only while the holder has one. Clearing the UI
 * closes it.
 */
#include "game/modules/wuxing/WuxingMediator.h"

#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/wuxing/Notifications.h"
#include "game/modules/wuxing/view/WuxingzPanel.h"

namespace tessarune {

WuxingMediator::WuxingMediator() : BaseMediator("WuxingMediator."), panel_(BasePanel::sendCurrentGoto) {}

void WuxingMediator::regInerestsHandlers()
{
    addHandler(wuxing::SHOW, [this] {
        sendNotification(mainui::HIDEMAINUILAYER);
        panel_.open();
    });
    // The role is ignored because showUpgraded checks the item's owner itself.
    addHandler(roleinfo::EQUIP_UPGREADED, [this](const std::string& /*role*/, const std::string& itemId) {
        if (panel_)
            panel_->showUpgraded(itemId);
    });
}

void WuxingMediator::onClearUi()
{
    panel_.close();
}

} // namespace tessarune
