#pragma once

#include "platform/bus/Notification.h"

#include <string>

namespace tessarune {
class RoleVo;
}

namespace tessarune::roleinfo {

inline constexpr Notification<> ROLE_PROP_CHANGE{"RoleInfoMediator.ROLE_PROP_CHANGE"};
/// The hero's model id.
inline constexpr Notification<int> NEW_HERO_ADDED{"RoleInfoMediator.NEW_HERO_ADDED"};
inline constexpr Notification<> SHOW_UPGRADE_SUCCESS{"RoleInfoMediator.SHOW_UPGRADE_SUCCESS"};

/// These two carry the character's uid.
inline constexpr Notification<std::string> REMOVE_HERO{"RoleInfoMediator.REMOVE_HERO"};
inline constexpr Notification<std::string> HERO_INOF_UPDATE{"RoleInfoMediator.HERO_INOF_UPDATE"};

inline constexpr Notification<> JIFEN_CHANGE{"RoleInfoMediator.JIFEN_CHANGE"};
inline constexpr Notification<> MONEY_CHANGE{"RoleInfoMediator.MONEY_CHANGE"};
inline constexpr Notification<> MEILI_UPDATE{"RoleInfoMediator.MEILI_UPDATE"};
inline constexpr Notification<> EXP_LV_CHANGE{"RoleInfoMediator.EXP_LV_CHANGE"};

/// Sent before a battle: every character remembers its level and experience.
inline constexpr Notification<> SAVE_OLD_EXP{"PropsChangeCommandSAVE_OLD_EXP"};

/// The hero's uid and the uid of its element item.
inline constexpr Notification<std::string, std::string> EQUIP_UPGREADED{"WuxingMediator.EQUIP_UPGREADED"};
inline constexpr Notification<> SHOW_ROLEINFO{"RoleInfoMediator.SHOW_ROLEINFO"};
inline constexpr Notification<std::shared_ptr<RoleVo>> SHOW_MY_HERO_POP{"RoleInfoMediator.SHOW_MY_HERO_POP"};

} // namespace tessarune::roleinfo
