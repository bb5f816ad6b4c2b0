#pragma once

#include "platform/bus/Notification.h"

#include <memory>
#include <string>
#include <vector>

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

inline constexpr Notification<> HIDE_ROLEINFO{"RoleInfoMediator.HIDE_ROLEINFO"};
/// The hero models of a multiple draw.
inline constexpr Notification<std::vector<int>> NEW_TEN_HERO{"RoleInfoMediator.NEW_TEN_HERO"};

/// A hero model to preview.
struct HeroTip {
    int modelId = 0;
    /// Closing the tip frees its pictures.
    bool isDisposeImg = false;
};
inline constexpr Notification<HeroTip> SHOW_HERO_TIP{"RoleInfoMediator.SHOW_HERO_TIP"};

inline constexpr Notification<std::shared_ptr<RoleVo>> SHOW_HERO_UPGRADE{
    "RoleInfoMediator.SHOW_HERO_UPGRADE"};
inline constexpr Notification<std::shared_ptr<RoleVo>> SHOW_HERO_FENGSHENG{
    "RoleInfoMediator.SHOW_HERO_FENGSHENG"};
/// Absorbing souls, for the hero with this uid.
inline constexpr Notification<std::string> SHOW_CHI_HUN{"RoleInfoMediator.SHOW_CHI_HUN"};
/// Buying souls.
inline constexpr Notification<> SHOW_SO_HUN{"RoleInfoMediator.SHOW_SO_HUN"};

/// The star map of the character with this uid.
inline constexpr Notification<std::string> SHOW_XIU_XIAN{"StarMediatorSHOW_XIU_XIAN"};
inline constexpr Notification<> XIU_XIAN_UPDATE{"StarMediatorXIU_XIAN_UPDATE"};
/// A point has been lit.
inline constexpr Notification<> XIU_XIAN_RUNTO{"StarMediatorXIU_XIAN_RUNTO"};

} // namespace tessarune::roleinfo
