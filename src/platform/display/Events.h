#pragma once

#include "platform/display/Touch.h"
#include "platform/runtime/EventDispatcher.h"

/// The events that display objects share. A widget declares its own as static members.
namespace tessarune::events {

/// Bubbles from the touched object to the stage.
inline constexpr Event<Touch> TOUCH{"touch"};
inline constexpr Event<> ADDED_TO_STAGE{"addedToStage"};
/// Not raised by disposal, after which no listener runs.
inline constexpr Event<> REMOVED_FROM_STAGE{"removedFromStage"};

/// A button was tapped.
inline constexpr Event<> TRIGGERED{"triggered"};
/// A panel asks its owner to close it.
inline constexpr Event<> CLOSE{"close"};
/// A clip or a story has reached its end.
inline constexpr Event<> COMPLETE{"complete"};

} // namespace tessarune::events
