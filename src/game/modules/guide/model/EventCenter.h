#pragma once

#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Service.h"

#include <variant>

namespace tessarune {

/// The hub on which screens announce the moments that a tutorial step may wait for:
/// `EventCenter::send(EventCenter::SHOP_DARW_SHOWED);`
class EventCenter : public Service<EventCenter>, public EventDispatcher {
public:
    /// What a step's `eventParam` is compared with.
    using Data = std::variant<std::monostate, int, std::string, std::vector<int>>;
    using Moment = Event<Data>;

    /// A place of the line-up was selected.
    static constexpr Moment BUZHEN_HEAD_SELECTED{"EventCenter.BUZHEN_HEAD_SELECTED"};
    /// The stage strip has come to rest on a stage.
    static constexpr Moment GUANKA_PANEL_REDAY{"EventCenter.GUANKA_PANEL_REDAY"};
    /// The shop shows its hero draw.
    static constexpr Moment SHOP_DARW_SHOWED{"EventCenter.SHOP_DARW_SHOWED"};
    /// A hero was selected on the role screen.
    static constexpr Moment JUE_CHANGE_SHOW{"EventCenter.JUE_CHANGE_SHOW"};

    static void send(const Moment& moment, const Data& data = {}) { getInstance().emit(moment, data); }
    static Handle listen(const Moment& moment, const Owner& owner, std::function<void(const Data&)> listener)
    {
        return getInstance().on(moment, owner, std::move(listener));
    }
    /// Drops every listener of that moment.
    static void remove(const Moment& moment) { getInstance().removeListeners(moment); }
};

} // namespace tessarune
