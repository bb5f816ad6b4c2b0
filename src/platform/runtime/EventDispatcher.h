#pragma once

#include "platform/runtime/Arguments.h"
#include "platform/runtime/Owner.h"

#include <string>
#include <string_view>

namespace tessarune {

/// The name of an event and the types of its arguments: `inline constexpr Event<int> CHANGE{"change"};`
template <class... Args>
struct Event {
    std::string_view name;
};

/// A source of events. Listeners run in the order in which they were added; one added during a
/// delivery waits for the next, one removed during it no longer runs.
class EventDispatcher : public Owner {
public:
    /// Calls `listener` for each `event` until `owner` or this dispatcher ends.
    template <class... Args, ReceiverOf<Args...> Listener>
    Handle on(const Event<Args...>& event, const Owner& owner, Listener listener)
    {
        return listen(event.name, owner, makeReceiver<Args...>(std::move(listener)));
    }

    template <class... Args>
    void emit(const Event<Args...>& event, const std::type_identity_t<Args>&... args)
    {
        const void* const values[] = {std::addressof(args)..., nullptr};
        deliver(event.name, {&typeid(void(Args...)), values});
    }

    template <class... Args>
    void removeListeners(const Event<Args...>& event)
    {
        forget(event.name);
    }

    template <class... Args>
    bool hasListener(const Event<Args...>& event) const
    {
        return isListening(event.name);
    }

    /// What the active listeners of `event` belong to, in their order.
    template <class... Args>
    std::vector<const Owner*> ownersOf(const Event<Args...>& event) const
    {
        return listenerOwners(event.name);
    }

protected:
    void deliver(std::string_view name, const Arguments& arguments);

private:
    struct Listening {
        std::string name;
        Handle handle;
        Receiver receiver;
    };

    Handle listen(std::string_view name, const Owner& owner, Receiver receiver);
    void forget(std::string_view name);
    bool isListening(std::string_view name) const;
    std::vector<const Owner*> listenerOwners(std::string_view name) const;

    std::vector<std::shared_ptr<Listening>> listeners_;
};

} // namespace tessarune
