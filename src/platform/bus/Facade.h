#pragma once

#include "platform/bus/Command.h"
#include "platform/bus/Mediator.h"
#include "platform/bus/Proxy.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Service.h"

#include <map>

namespace tessarune {

/// The notification bus: the commands by name, the mediators and the proxies. Delivery is synchronous
/// and re-entrant.
class Facade : public Service<Facade>, public EventDispatcher {
public:
    using CommandFactory = std::function<std::unique_ptr<Command>()>;

    /// Raised with each notification's name after it has been delivered.
    static constexpr Event<std::string_view> DELIVERED{"delivered"};

    /// Replaces the name's command, if it has one, keeping its turn.
    void registerCommand(std::string_view name, CommandFactory factory);
    template <std::derived_from<Command> T>
    void registerCommand(std::string_view name)
    {
        registerCommand(name, &makeCommand<T>);
    }
    void removeCommand(std::string_view name);
    bool hasCommand(std::string_view name) const;

    /// Does nothing when a mediator of that name is already registered.
    void registerMediator(std::unique_ptr<Mediator> mediator);
    const std::vector<std::unique_ptr<Mediator>>& mediators() const { return mediators_; }

    void registerProxy(std::shared_ptr<Proxy> proxy) { proxies_.push_back(std::move(proxy)); }

    void send(const Notice& notice);

private:
    /// A null mediator stands for the command's turn.
    struct Route {
        CommandFactory command;
        std::vector<Mediator*> turns;
    };

    template <class T>
    static std::unique_ptr<Command> makeCommand()
    {
        return std::unique_ptr<Command>(new T());
    }

    std::map<std::string, Route, std::less<>> routes_;
    std::vector<std::shared_ptr<Proxy>> proxies_;
    std::vector<std::unique_ptr<Mediator>> mediators_;
};

} // namespace tessarune
