#pragma once

#include "platform/bus/Notification.h"

#include <string>

namespace tessarune::mainui {

/// Rebuilds the hub, or refreshes it.
inline constexpr Notification<> BACK_TO_MAIN{"MainUIMediator.BACK_TO_MAIN"};

inline constexpr Notification<> UPDATE_HERO_CARDS{"MainUIMediator.UPDATE_HERO_CARDS"};
inline constexpr Notification<> UPDATE_ROLE_HEADT_EXP{"MainUIMediator.UPDATE_ROLE_HEADT_EXP"};
inline constexpr Notification<> UPDATE_LV_TEXT{"MainUIMediator.UPDATE_LV_TEXT"};
inline constexpr Notification<> TILI_SHOW_UPDATE{"MainUIMediator.TILI_SHOW_UPDATE"};
inline constexpr Notification<> LING_QI_CHANGE{"MainUIMediator.LING_QI_CHANGE"};
inline constexpr Notification<> UPDATE_BAG_BTN_TIP{"MainUIMediator.UPDATE_BAG_BTN_TIP"};
/// Whether the change is shown with its effect.
inline constexpr Notification<bool> POWER_SHOW_UPDATE{"MainUIMediator.POWER_SHOW_UPDATE"};

/// News of something that a new level has opened.
struct ImportanceTip {
    std::string text;
    /// The notification that leads there.
    std::string cmd;
    std::string ico;
    std::string atlas;
    double scale = 1;
};
inline constexpr Notification<ImportanceTip> SHOW_IMPORTANCE_TIPS{"MainUIMediator.SHOW_IMPORTANCE_TIPS"};

} // namespace tessarune::mainui
