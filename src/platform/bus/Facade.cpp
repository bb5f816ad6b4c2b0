/*
 * Routes notices by name to commands and mediators, in the order in which they took their turns. A
 * route lists mediators, with a null entry marking the command's place. `send` walks a copy of
 * that list, and announces the delivery even when nobody listens to the name.
 */
#include "platform/bus/Facade.h"

#include <algorithm>

namespace tessarune {

void sendNotice(const Notice& notice)
{
    Facade::getInstance().send(notice);
}

void sendNotificationNamed(std::string_view name)
{
    // A handler may overwrite the variable that the name was read from.
    const std::string copy(name);
    sendNotice({copy, {}});
}

void Facade::registerCommand(std::string_view name, CommandFactory factory)
{
    Route& route = routes_[std::string(name)];
    // Only a name without a command gets a new turn. With turns A, null, B, a replacement still
    // runs between A and B.
    if (!route.command)
        route.turns.push_back(nullptr);
    route.command = std::move(factory);
}

void Facade::removeCommand(std::string_view name)
{
    if (const auto route = routes_.find(name); route != routes_.end()) {
        // The route itself stays in the map, so a delivery in progress keeps a valid reference to
        // it.
        route->second.command = nullptr;
        std::erase(route->second.turns, nullptr);
    }
}

bool Facade::hasCommand(std::string_view name) const
{
    const auto route = routes_.find(name);
    return route != routes_.end() && route->second.command;
}

void Facade::registerMediator(std::unique_ptr<Mediator> mediator)
{
    const auto sameName = [&](const auto& other) {
        return other->getMediatorName() == mediator->getMediatorName();
    };
    if (std::ranges::any_of(mediators_, sameName))
        return;

    Mediator& added = *mediators_.emplace_back(std::move(mediator));
    // Runs before the interests are entered, so notices sent from here do not reach this mediator.
    added.onRegister();
    for (const std::string& name : added.listNotificationInterests())
        routes_[name].turns.push_back(&added);
}

void Facade::send(const Notice& notice)
{
    if (const auto found = routes_.find(notice.name); found != routes_.end()) {
        // The command is read through this reference at its turn, so one removed or replaced by an
        // earlier handler takes effect at once.
        const Route& route = found->second;
        // Handlers may register or remove this name's command, so walk a copy.
        for (Mediator* mediator : std::vector(route.turns)) {
            if (mediator)
                mediator->handleNotification(notice);
            else if (route.command)
                route.command()->execute(notice);
        }
    }
    emit(DELIVERED, notice.name);
}

} // namespace tessarune
