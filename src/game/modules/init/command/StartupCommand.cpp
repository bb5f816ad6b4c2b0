/*
 * Runs the startup steps in a fixed order. RegisterModulesCommand must be registered before its
 * name is sent, or the bus would know no command for it; SETUP_DISPLAY goes last, when the modules
 * are wired.
 */
#include "game/modules/init/command/StartupCommand.h"

#include "game/global/device/ApplicantionSet.h"
#include "game/global/manager/WaitingManager.h"
#include "game/modules/engine/Notifications.h"
#include "game/modules/init/command/RegisterModulesCommand.h"
#include "platform/bus/Facade.h"
#include "platform/runtime/Trace.h"

namespace tessarune {

void StartupCommand::execute(const Notice&)
{
    trace("0.开始启动游戏:显示Logo");
    waiting().showLogo();

    trace("1.注册各个的模块代理和指令:");
    Facade::getInstance().registerCommand<RegisterModulesCommand>(RegisterModulesCommand::NAME.name);
    sendNotification(RegisterModulesCommand::NAME);
    ApplicantionSet::getInstance().mobileSet();

    trace("2.初始化显示引擎");
    sendNotification(engine::SETUP_DISPLAY);
}

} // namespace tessarune
