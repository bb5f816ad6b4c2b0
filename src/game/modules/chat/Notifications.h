#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::chat {

inline constexpr Notification<> SHOW_CHAT{"ChatMediator.SHOW_CHAT"};
/// That channel has a new line.
inline constexpr Notification<int> UPDATE_CHANNEL{"ChatMediator.UPDATE_CHANNEL"};
/// Whether a line is unread.
inline constexpr Notification<bool> SHOW_BTN_CHAT_TIP{"ChatMediator.SHOW_BTN_CHAT_TIP"};

} // namespace tessarune::chat
