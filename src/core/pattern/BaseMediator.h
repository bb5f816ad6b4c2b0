#pragma once

#include "platform/bus/Mediator.h"

namespace tessarune {

/// The base of every mediator: a table of handlers by notification.
///
///     void MoneyTreeMediator::regInerestsHandlers()
///     {
///         addHandler(moneytree::SHOW, [this] { show(); });
///         addHandler(moneytree::SHAKEN, [this](int silver) { showGain(silver); });
///     }
///
/// A mediator lives as long as the client. What must end at log-out belongs to one of its panels or to
/// `globals().login()`.
class BaseMediator : public Mediator {
public:
    /// Sent at log-out and at a restart: every mediator drops its screens.
    static constexpr Notification<> UI_CLEAR{"BaseMediator.UI_CLEAR"};

    using Mediator::Mediator;

    void onRegister() final;
    std::vector<std::string> listNotificationInterests() const final;
    void handleNotification(const Notice& notice) final;

protected:
    /// Calls `addHandler` once for each notification that the mediator handles.
    virtual void regInerestsHandlers() {}
    virtual void onClearUi() {}

    /// The handler takes all of the notification's arguments or none. A second one replaces the first.
    template <class... Args, ReceiverOf<Args...> Handler>
    void addHandler(const Notification<Args...>& notification, Handler handler)
    {
        setHandler(notification.name, makeReceiver<Args...>(std::move(handler)));
    }

private:
    struct Interest {
        std::string name;
        Receiver handler;
    };

    void regUiClearHandler();
    void setHandler(std::string_view name, Receiver handler);
    Receiver* getHandler(std::string_view name);

    std::vector<Interest> interests_;
};

} // namespace tessarune
