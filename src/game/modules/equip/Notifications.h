#pragma once

#include "platform/bus/Notification.h"

#include <memory>

namespace tessarune {
class SkillVo;
}

namespace tessarune::equip {

/// For a model id, send the record that `SkillUtil::makeSkillVo` makes of it.
inline constexpr Notification<std::shared_ptr<SkillVo>> SHOW_EQUIP_TIP{"EquipMediator.SHOW_EQUIP_TIP"};
inline constexpr Notification<> SHOW{"EquipMediator.SHOW"};
/// An equipment place of a hero; `equipId` is the uid of the piece worn there, or empty.
struct EquipPlace {
    int type = 0;
    std::string equipId;
    std::string roleUid;
};
inline constexpr Notification<EquipPlace> SHOW_EQUIP_SELECT{"EquipMediator.SHOW_EQUIP_SELECT"};
inline constexpr Notification<> CLOSE_EQUIP_SELECT{"EquipMediator.CLOSE_EQUIP_SELECT"};

} // namespace tessarune::equip
