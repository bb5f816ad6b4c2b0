#pragma once

#include "platform/bus/Notification.h"

#include <memory>

namespace tessarune {
class SkillVo;
}

namespace tessarune::equip {

/// For a model id, send the record that `SkillUtil::makeSkillVo` makes of it.
inline constexpr Notification<std::shared_ptr<SkillVo>> SHOW_EQUIP_TIP{"EquipMediator.SHOW_EQUIP_TIP"};

} // namespace tessarune::equip
