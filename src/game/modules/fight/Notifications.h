#pragma once

#include "platform/bus/Notification.h"

#include <string>
#include <vector>

namespace tessarune {
class Json;
}

namespace tessarune::fight {

/// Plays a battle report. A command that has one as text calls `FightCommand::showReport`.
inline constexpr Notification<Json> SHOW{"FightMediatorSHOW"};
/// The reports of a fetched list, of which the first is played.
inline constexpr Notification<std::vector<Json>> FIGHT_LIST_CONINUES{"FightMediatorFIGHT_LIST_CONINUES"};
/// The name of the background picture of the battles from now on.
inline constexpr Notification<std::string> DATA{"FightMediator_data"};
inline constexpr Notification<> HIDE{"FightMediatorHIDE"};
inline constexpr Notification<> REPLAY{"FightMediatorREPLAY"};
inline constexpr Notification<> CLEAR_REPORT{"FightMediatorCLEAR_REPORT"};

/// Whether the open battle's music is heard.
inline constexpr Notification<bool> FIGHT_SOUND_SWITCH{"FightMediatorFIGHT_SOUND_SWITCH"};

} // namespace tessarune::fight
