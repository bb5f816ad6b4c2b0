#pragma once

#include "platform/bus/Notification.h"
#include "platform/runtime/Owner.h"

#include <string>

namespace tessarune {

/// A long-lived receiver of notifications that looks after one screen or feature.
class Mediator : public Owner {
public:
    explicit Mediator(std::string name = "Mediator") : name_(std::move(name)) {}

    const std::string& getMediatorName() const { return name_; }

    /// Runs once at registration, before the interests are read; unlike the constructor it reaches
    /// the overrides of derived classes.
    virtual void onRegister() {}
    virtual std::vector<std::string> listNotificationInterests() const = 0;
    virtual void handleNotification(const Notice& notice) = 0;

private:
    std::string name_;
};

} // namespace tessarune
