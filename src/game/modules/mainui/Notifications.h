#pragma once

#include "platform/bus/Notification.h"

#include <string>

namespace tessarune::mainui {

/// True for the first show of a login, which also sends the start-up requests.
inline constexpr Notification<bool> SHOWMAINUILAYER{"MainUIMediator.SHOWMAINUILAYER"};
/// Takes the hub down, for a full-screen feature.
inline constexpr Notification<> HIDEMAINUILAYER{"MainUIMediator.HIDEMAINUILAYER"};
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

/// Offers stamina for gold.
inline constexpr Notification<> SHOW_TILI_BUY{"MainUIMediator.SHOW_TILI_BUY"};
/// Markup for the broadcast ticker.
inline constexpr Notification<std::string> UPDATE_NOTICE{"MainUIMediator.UPDATE_NOTICE"};
/// `NoticeCommand::eventMessageArr` has grown.
inline constexpr Notification<int> SHOW_SYS_MESSAGE{"MainUIMediator.SHOW_SYS_MESSAGE"};

// The model behind a mark has changed.
inline constexpr Notification<> UPDATE_MOYU_SPECIAL{"MainUIMediator.UPDATE_MOYU_SPECIAL"};
inline constexpr Notification<> UPDATE_XUNBAO_ICON{"MainUIMediator.UPDATE_XUNBAO_ICON"};
inline constexpr Notification<> UPDATE_DAILY_BTN_TIP{"MainUIMediator.UPDATE_DAILY_BTN_TIP"};
inline constexpr Notification<> UPDATE_BEAST_BTN_TIP{"MainUIMediator.UPDATE_BEAST_BTN_TIP"};
/// Whether a friend's line is unread.
inline constexpr Notification<bool> UPDATE_BTN_FRIEND{"MainUIMediator.UPDATE_BTN_FRIEND"};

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
