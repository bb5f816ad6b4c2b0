/*
 * Names the notifications that link the fragment command, the mediator and the rest of the game.
 * The UPDATE ones carry no data: receivers read the fragment model, which the sender has to change
 * first.
 */
#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::protocol {
// A declaration is enough to name the payload type here; code that reads the targets needs the
// full protocol header.
struct RobTargets;
}

namespace tessarune::fragment {

inline constexpr Notification<> HIDE{"FragmentMedtiaor.HIDE"};
inline constexpr Notification<> SHOW{"FragmentMedtiaor.SHOW"};
// The list of owned fragments was replaced.
inline constexpr Notification<> UPDATE_INFO{"FragmentMedtiaor.UPDATE_INFO"};
// The rob attempts or the protection changed.
inline constexpr Notification<> UPDATE_NUM{"FragmentMedtiaor.UPDATE_NUM"};
// The robbery reports or their unread count changed.
inline constexpr Notification<> UPDATE_EVENTS_NUM{"FragmentMedtiaor.UPDATE_EVENTS_NUM"};
/// Opens the overview; `SHOW` opens the rob screen.
inline constexpr Notification<> SHOW_CHIP_PANEL{"FragmentMedtiaor.SHOW_CHIP_PANEL"};
inline constexpr Notification<protocol::RobTargets> SHOW_ROB_TARGET_SELECT{
    "FragmentMedtiaor.SHOW_ROB_TARGET_SELECT"};
inline constexpr Notification<> SHOW_FIGHT_REPORT{"FragmentMedtiaor.SHOW_FIGHT_REPORT"};
inline constexpr Notification<> SHOW_ACTIVE_CARD_CHIP{"FragmentMedtiaor.SHOW_ACTIVE_CARD_CHIP"};
/// A row of "skills" or of "skillschiplist".
inline constexpr Notification<int> SHOW_COMBINE_SUCCESS{"FragmentMedtiaor.SHOW_COMBINE_SUCCESS"};

} // namespace tessarune::fragment
