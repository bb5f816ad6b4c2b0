/*
 * Opens and disposes of the role-creation panel as notifications arrive, and on a general clearing
 * of the screens. `panel_` records whether one is up, so a second request to show keeps the panel
 * and its state.
 */
#include "game/modules/createrole/CreateRoleMediator.h"

#include "game/global/device/MobilePayUtil.h"
#include "game/global/manager/LayerManager.h"
#include "game/modules/createrole/Notifications.h"
#include "game/modules/createrole/view/CreateRolePanel.h"
#include "game/modules/login/model/LoginModel.h"

namespace tessarune {

void CreateRoleMediator::regInerestsHandlers()
{
    addHandler(createrole::SHOW_CREATE, [this] { show(); });
    addHandler(createrole::HIDE_CREATE, [this] { hide(); });
    addHandler(createrole::BACK_LOGIN, [this] { hide(); });
}

void CreateRoleMediator::onClearUi()
{
    loginModel().isComeByCreateRole = false;
    hide();
}

void CreateRoleMediator::show()
{
    if (!panel_) {
        // Cleared before the panel is added, or the panel would go with the rest.
        layers().getMainUiLayer().clear();
        panel_ = layers().getMainUiLayer().add<CreateRolePanel>();
    }
    MobilePayUtil::getInstance().setShowNdToolBar(false);
}

void CreateRoleMediator::hide()
{
    panel_.dispose();
}

} // namespace tessarune
