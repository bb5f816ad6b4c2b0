#pragma once

#include "platform/bus/Notification.h"

#include <string>

namespace tessarune::bath {

inline constexpr Notification<> SHOW{"BathMediatorSHOW"};
/// Opens the choice of protections.
inline constexpr Notification<> SHOW_TOOL_SELECT{"BathMediatorSHOW_TOOL_SELECT"};

// Around a challenge's battle.
inline constexpr Notification<> HIDE{"BathMediatorHIDE"};
inline constexpr Notification<> RE_SHOW{"BathMediatorRE_SHOW"};

/// All slots have arrived.
inline constexpr Notification<> RESET_BATH{"BathMediatorRESET_BATH"};
/// The slot with that uuid has changed.
inline constexpr Notification<std::string> UPDATE_CELL{"BathMediatorUPDATE_CELL"};

} // namespace tessarune::bath
