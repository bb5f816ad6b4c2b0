#pragma once

#include "platform/bus/Notification.h"
#include "platform/runtime/EventDispatcher.h"

namespace tessarune {

/// The base of the start-up's loader objects, which report by events and may send notifications although
/// they are neither commands nor mediators.
class BaseHandler : public EventDispatcher {};

} // namespace tessarune
