/*
 * Brings the display up in steps: the setup notification fits the stage to the screen, a zero
 * timeout lets the caller finish, and the created step then starts the layers and the socket and
 * asks for the welcome screen. A lost context leads back to a game restart.
 */
#include "game/modules/engine/EngineMediator.h"

#include "game/global/common/Config.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/engine/Notifications.h"
#include "game/modules/init/command/ReStartGameCommand.h"
#include "game/modules/welcome/Notifications.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace tessarune {

void EngineMediator::regInerestsHandlers()
{
    addHandler(engine::SETUP_DISPLAY, [this] { initDisplay(); });
}

void EngineMediator::fitStageToScreen()
{
    constexpr int DESIGN_WIDTH = Config::DEFAULT_WIDTH;
    constexpr int DESIGN_HEIGHT = Config::DEFAULT_HEIGHT;
    const int screenWidth = runtime().options().screenWidth;
    const int screenHeight = runtime().options().screenHeight;
    const double scale = std::min(screenWidth / SCREEN.width, screenHeight / SCREEN.height);

    // In whole numbers, so that the side which fills the screen never loses a pixel to rounding.
    const int width = std::min(screenWidth, screenHeight * DESIGN_WIDTH / DESIGN_HEIGHT);
    // For a 1000 by 500 design on a 1200 by 500 screen, the width is min(1200, 1000) and the
    // height min(500, 600), so the view port is 1000 by 500 with a margin of 100 on the left and
    // right.
    const int height = std::min(screenHeight, screenWidth * DESIGN_HEIGHT / DESIGN_WIDTH);

    config().viewPort = {(screenWidth - width) / 2.0, (screenHeight - height) / 2.0, width, height};
    config().setGameSize(DESIGN_WIDTH, DESIGN_HEIGHT, scale);
    globals().getDisplayStage().setViewport(config().viewPort, SCREEN.size());
}

void EngineMediator::initDisplay()
{
    fitStageToScreen();
    // The rest waits for the first frame, so that the start-up that sent us here ends first.
    runtime().setDisplayRunning(false);
    setTimeout(*this, 0s, [this] { onDisplayContextCreated(); });
}

void EngineMediator::onDisplayContextCreated()
{
    runtime().setDisplayRunning(true);
    runtime().on(Runtime::CONTEXT_LOST, *this, [this] { onDisplayContextLost(); });

    LayerManager::getInstance();
    trace("初始化显示层级完成");
    SocketManager::getInstance();
    trace("初始化Socket完成");

    sendNotification(welcome::SHOW);
}

void EngineMediator::onDisplayContextLost()
{
    trace("the device context was lost");
    // The time is that of the last restart, not of the last report: with reports at 0, 80 and 160
    // ms, the second is dropped and the third restarts again.
    if (lastRestartMillis_ && millis() - *lastRestartMillis_ <= SAME_LOSS_MILLIS)
        return;
    lastRestartMillis_ = millis();
    ReStartGameCommand::getInstance().run();
}

} // namespace tessarune
