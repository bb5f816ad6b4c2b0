/*
 * Registers the start command under the name that `startUp` sends, and traces the name carried by
 * each `DELIVERED` event.
 */
#include "game/MyFacade.h"

#include "platform/runtime/Trace.h"

namespace tessarune {

MyFacade::MyFacade(Facade::CommandFactory startCommand)
{
    Facade& facade = Facade::getInstance();
    facade.registerCommand(STARTUP.name, std::move(startCommand));
    facade.on(Facade::DELIVERED, *this, [](std::string_view name) { trace("sendNotification--->{}", name); });
}

} // namespace tessarune
