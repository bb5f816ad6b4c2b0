#pragma once

#include "platform/bus/Notification.h"

namespace tessarune {
class ResultContinueHelper;
struct FightResult;
} // namespace tessarune

namespace tessarune::fightend {

/// A launcher says, before its request, where the result screen is to return to.
inline constexpr Notification<ResultContinueHelper> SET_CONTINUE_CMD{"FightEndMediatorSET_CONTINUE_CMD"};
inline constexpr Notification<FightResult> SET_RESULT_DATA{"FightEndMediatorSET_RESULT_DATA"};
/// The battle scene is being built, so the launcher's screen can go.
inline constexpr Notification<> HIDE_BY_FIGHT_HANDLE{"FightEndMediatorHIDE_BY_FIGHT_HANDLE"};
inline constexpr Notification<> SHOW_RESULT{"FightEndMediatorSHOW_RESULT"};
inline constexpr Notification<> DISPOSE_RESULT{"FightEndMediatorDISPOSE_RESULT"};
inline constexpr Notification<> HIDE_RESULT{"FightEndMediatorHIDE_RESULT"};
/// Frees the atlases that only the replay needs.
inline constexpr Notification<> DISPOSE_FOR_END{"FightEndMediatorDISPOSE_FOR_END"};

} // namespace tessarune::fightend
