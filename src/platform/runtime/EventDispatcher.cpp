/*
 * Keeps the listeners in one list, in the order they were added, and finds them by event name.
 * Removing one only cancels its handle; the dead entry stays until the next `listen` sweeps it
 * out. `deliver` works on its own copy of the matching entries, so listeners may add or remove
 * others while it runs.
 */
#include "platform/runtime/EventDispatcher.h"

#include <algorithm>

namespace tessarune {

Handle EventDispatcher::listen(std::string_view name, const Owner& owner, Receiver receiver)
{
    // A delivery under way shares ownership of its entries, so erasing them here does not free a
    // receiver that is running.
    std::erase_if(listeners_, [](const auto& listener) { return !listener->handle.active(); });
    Handle handle(owner);
    listeners_.push_back(
        std::make_shared<Listening>(Listening{std::string(name), handle, std::move(receiver)}));
    return handle;
}

void EventDispatcher::forget(std::string_view name)
{
    for (const auto& listener : listeners_) {
        if (listener->name == name)
            listener->handle.cancel();
    }
}

bool EventDispatcher::isListening(std::string_view name) const
{
    return std::ranges::any_of(listeners_, [name](const auto& listener) {
        return listener->name == name && listener->handle.active();
    });
}

std::vector<const Owner*> EventDispatcher::listenerOwners(std::string_view name) const
{
    std::vector<const Owner*> owners;
    for (const auto& listener : listeners_) {
        if (const Owner* owner = listener->handle.owner(); owner && listener->name == name)
            owners.push_back(owner);
    }
    return owners;
}

void EventDispatcher::deliver(std::string_view name, const Arguments& arguments)
{
    std::vector<std::shared_ptr<Listening>> due;
    for (const auto& listener : listeners_) {
        if (listener->name == name)
            due.push_back(listener);
    }
    if (due.empty())
        return;

    // A listener may end or even destroy this dispatcher.
    const Life self = life();
    for (const auto& listener : due) {
        // A handle cancelled by an earlier listener is noticed here, before its turn comes.
        if (*self && listener->handle.active())
            listener->receiver(arguments);
    }
}

} // namespace tessarune
