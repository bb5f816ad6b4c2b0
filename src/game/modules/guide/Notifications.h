#pragma once

#include "platform/bus/Notification.h"

#include <string>

namespace tessarune {
struct FunLevelEntry;
}

namespace tessarune::guide {

/// Starts the next tutorial that a new player is due.
inline constexpr Notification<> CHECK_HAS_GUIDE{"GuideCommandCHECK_HAS_GUIDE"};

/// The tutorial's id and a task id.
inline constexpr Notification<int, int> SHOW_GUIDE{"GuideMediatorSHOW_GUIDE"};
inline constexpr Notification<> NEXT_GUIDE{"GuideMediatorNEXT_GUIDE"};
inline constexpr Notification<> CLEAR_GUIDE{"GuideMediatorCLEAR_GUIDE"};
/// A target that a step may be waiting for has come on screen.
inline constexpr Notification<> RE_GUIDE_CURRENT{"GuideMediatorRE_GUIDE_CURRENT"};
/// The id of a finished tutorial, for the server.
inline constexpr Notification<int> SAVE_GUIDE{"GuideMediatorSAVE_GUIDE"};

/// A row of "xiaoxianzishuo", and what follows when the player has read it.
inline constexpr Notification<std::string, std::function<void()>> FAIRY_GUIDE_BY_ID{
    "GuideMediatorFAIRY_GUIDE_BY_ID"};
inline constexpr Notification<const FunLevelEntry*> SHOW_FUN_OPEN_BY_LVEVL{
    "GuideMediatorSHOW_FUN_OPEN_BY_LVEVL"};
/// A feature id of `FunManager`.
inline constexpr Notification<int> OPEN_FUN{"GuideMediatorOPEN_FUN"};

} // namespace tessarune::guide
