#pragma once

#include "platform/bus/Notification.h"

#include <memory>
#include <string>
#include <vector>

namespace tessarune {
class RoleVo;
}

namespace tessarune::otherinfo {

/// What the server has told of another player.
struct OtherRecord {
    /// The level of the divine beast; 0 without one.
    int hougongLv = 0;
    std::vector<std::shared_ptr<RoleVo>> roles;
};

/// Asks to see the team of the player with that uid.
inline constexpr Notification<std::string> REQ_OTHER_INFOR{"OtherInfoMediatorREQ_OTHER_INFOR"};
inline constexpr Notification<OtherRecord> SHOW{"OtherInfoMediatorSHOW"};
inline constexpr Notification<> SHOW_ILLUSTRATED{"OtherInfoMediatorSHOW_ILLUSTRATED"};

} // namespace tessarune::otherinfo
