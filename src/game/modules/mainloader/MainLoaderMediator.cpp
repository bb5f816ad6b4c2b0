/*
 * Leads from the loading screen to the main screen. Showing the loader hands it finish as a
 * callback, which marks the game as running, prepares textures and role data, and a second later
 * lets notiferMainUi open the main screen.
 */
#include "game/modules/mainloader/MainLoaderMediator.h"

#include "game/global/common/Globals.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/mainloader/Notifications.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/model/RoleAssociateManager.h"
#include "platform/animation/Tween.h"
#include "protocol/ClientToServerMsg.h"

namespace tessarune {

namespace {

/// Up to this level the day's sign-in is done for the player.
constexpr int AUTOMATIC_SIGN_IN_LEVEL = 5;

} // namespace

void MainLoaderMediator::regInerestsHandlers()
{
    addHandler(mainloader::SHOW_MAINLOADER, [this] { show(); });
    addHandler(mainloader::HIDE_MAINLOADER, [this] { loading_.hideAndCallback(); });
}

void MainLoaderMediator::show()
{
    MobilePayUtil::getInstance().requestProducts();
    // A bare function name works here because finish needs no mediator instance.
    loading_.showSimple(finish);
}

void MainLoaderMediator::finish()
{
    globals().isGaming = true;
    // These are made before the main screen is asked for.
    for (const char* name : {"ui_main_atlas", "bg_main", "herocard"})
        resources().makeTexture(name);
    dataProxy().associateManager().init();
    // The timer belongs to the login and not to this mediator, so it lasts no longer than that
    // login.
    delayCall(globals().login(), 1s, notiferMainUi);
}

void MainLoaderMediator::notiferMainUi()
{
    // Level 5 still sends the request; level 6 does not.
    if (globals().mainRoleLv() <= AUTOMATIC_SIGN_IN_LEVEL)
        CommonUtil::simpleRequest(ClientToServerMsg::REQ_DO_A_SIGN);
    sendNotification(mainui::SHOWMAINUILAYER, true);
    CommonUtil::playChapterMusic(globals().currentChapter, true, true);
}

} // namespace tessarune
