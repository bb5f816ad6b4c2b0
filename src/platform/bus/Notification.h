#pragma once

#include "platform/runtime/Arguments.h"

#include <string_view>

namespace tessarune {

/// The name of a notification and the types of its arguments, declared in a module's Notifications.h:
/// `inline constexpr Notification<int> SHOW{"ThingMediatorSHOW"};`
template <class... Args>
struct Notification {
    std::string_view name;
};

/// A notification on its way, as a command receives it.
struct Notice {
    std::string_view name;
    Arguments arguments;

    template <class... Args>
    bool is(const Notification<Args...>& notification) const
    {
        return name == notification.name;
    }

    /// The only argument of a notification that has one.
    template <class Arg>
    const Arg& body(const Notification<Arg>&) const
    {
        arguments.expect(typeid(void(Arg)));
        return arguments.at<Arg>(0);
    }
};

void sendNotice(const Notice& notice);

/// Runs the name's command and mediators, in the order of their registration, before it returns.
template <class... Args>
void sendNotification(const Notification<Args...>& notification, const std::type_identity_t<Args>&... args)
{
    const void* const values[] = {std::addressof(args)..., nullptr};
    sendNotice({notification.name, {&typeid(void(Args...)), values}});
}

/// For a name known only at run time. Handlers that take arguments get default values.
void sendNotificationNamed(std::string_view name);

} // namespace tessarune
