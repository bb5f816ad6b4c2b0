/*
 * Builds the facade and starts it up when the node reaches the stage.
 */
#include "Tessarune.h"

#include "game/modules/init/command/StartupCommand.h"

namespace tessarune {

Tessarune::Tessarune()
{
    on(events::ADDED_TO_STAGE, *this, [this] { start(); });
}

void Tessarune::start()
{
    // Being added again finds the facade.
    if (facade_)
        return;
    facade_.emplace([] { return std::make_unique<StartupCommand>(); });
    facade_->startUp();
}

} // namespace tessarune
