#pragma once

#include "platform/bus/Notification.h"

#include <memory>
#include <string>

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
inline constexpr Notification<std::shared_ptr<SkillVo>> SHOW_EQUIP_STRENGTH{
    "EquipMediator.SHOW_EQUIP_STRENGTH"};
/// Opens the refine panel.
inline constexpr Notification<std::shared_ptr<SkillVo>> SHOW_EQUIP_UPGRADE{
    "EquipMediator.SHOW_EQUIP_UPGRADE"};
/// Offers the pieces of a model to be eaten, except the one with that uid.
inline constexpr Notification<int, std::string> SHOW_EQUIP_SELECT_FOR_UPGRADE{
    "EquipMediator.EQUIP_SELECT_FOR_UPGRADE"};
inline constexpr Notification<> SHOW_EQUIP_CHIPS{"EquipMediator.SHOW_EQUIP_CHIPS"};

} // namespace tessarune::equip
