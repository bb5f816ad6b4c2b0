#pragma once

#include "platform/bus/Notification.h"

#include <memory>
#include <string>

namespace tessarune {
class SkillVo;
}

namespace tessarune::skill {

inline constexpr Notification<std::shared_ptr<SkillVo>> SKILL_EXP_UPDATE{
    "SkillCardMediator.SKILL_EXP_UPDATE"};
inline constexpr Notification<> SKILL_REMOVE{"SkillCardMediator.SKILL_REMOVE"};
inline constexpr Notification<> SKILL_NUM_UPDATE{"SkillCardMediator.SKILL_NUM_UPDATE"};

/// A card has gone to a slot of a character, or with the owner "0" back into the bag.
struct CardMove {
    std::string skillId;
    int pos = 0;
    std::string roleId;
};
inline constexpr Notification<CardMove> SKILL_POS_UPDATE{"SkillCardMediator.SKILL_POS_UPDATE"};

inline constexpr Notification<> REFRESH_HUNT{"HuntMinggeMediator.REFRESH_HUNT"};
inline constexpr Notification<> UPDATE_HUNT_RESULT{"HuntMinggeMediator.UPDATE_HUNT_RESULT"};
inline constexpr Notification<> SHOW_MING_CARD_PANEL{"SkillCardMediator.SHOW_MING_CARD_PANEL"};

} // namespace tessarune::skill
