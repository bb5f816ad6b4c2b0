/*
 * Takes the game down and brings it back to the login screen in two stages. run clears everything
 * and puts up the cover; a tap clears once more and starts a short timer, after which recover
 * removes the cover and asks for the login views. cover_ marks a restart in progress, and
 * recovery_ a tap already taken.
 */
#include "game/modules/init/command/ReStartGameCommand.h"

#include "game/global/common/Config.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/manager/WaitingManager.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/createrole/Notifications.h"
#include "game/modules/fight/model/FightConst.h"
#include "game/modules/login/Notifications.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

namespace {

constexpr char PICTURE_FILE[] = "image/reconnect.png";
constexpr Seconds RECOVERY_DELAY = 300ms;

/// The black ground of the picture, in device pixels; the game is always landscape.
Rect coverArea(const Stage& screen)
{
    // A scale below 1 counts as 1. The longer side is taken as the width, so a stage reporting 750
    // by 1334 is measured as 1334 by 750, and the area is centred in that.
    const double scale = std::max(1.0, config().gameScale());
    const double screenWidth = std::max(screen.stageWidth(), screen.stageHeight());
    const double screenHeight = std::min(screen.stageWidth(), screen.stageHeight());
    const double width = std::trunc(std::min(screenWidth, Config::GAME_MIN_WIDTH * scale));
    const double height = std::trunc(std::min(screenHeight, Config::GAME_MIN_HEIGHT * scale));
    return {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}

} // namespace

void ReStartGameCommand::run()
{
    globals().isGaming = false;
    globals().getDisplayStage().setTouchable(true);
    // The two settings above are applied on every call; only the clearing and the picture are
    // skipped while a cover stands.
    if (cover_)
        return;
    clearOhter();
    showPicture();
}

void ReStartGameCommand::clearOhter()
{
    connection().closeConnet();
    waiting().hideLazyLoading();
    sendNotification(login::DESTORY_ALL);
    layers().clearAll();
    FightConst::clearYingziList();
    resources().dispose();
    sendNotification(login::HIDE_LOGIN);
    sendNotification(createrole::HIDE_CREATE);
}

// On the native stage, which is drawn even while the display is stopped.
void ReStartGameCommand::showPicture()
{
    Stage& screen = globals().getNativeStage();
    const Rect area = coverArea(screen);
    cover_ = screen.place<Quad>(area.origin(), area.width, area.height);
    cover_->onTap(*cover_, [this] { onTap(); });

    // Read straight from the install directory, since clearOhter has just disposed of resources().
    const Texture picture = Texture::fromFile(runtime().installDirectory() / PICTURE_FILE, "reconnect");
    if (picture)
        cover_->add<Image>(picture).centerAt({area.width / 2, area.height / 2});
    else
        noteMiss("picture", "reconnect");
}

void ReStartGameCommand::onTap()
{
    // Further taps during the 300 ms wait are ignored, so one restart leads to one recovery.
    if (recovery_.active())
        return;
    clearOhter();
    recovery_ = setTimeout(*cover_, RECOVERY_DELAY, [this] { recover(); });
}

void ReStartGameCommand::recover()
{
    // With the cover gone, a later run can start a new restart.
    cover_.dispose();
    sendNotification(login::SHOW_LOGIN_BG);
    sendNotification(login::SHOW_LOGIN_PANEL);
}

} // namespace tessarune
