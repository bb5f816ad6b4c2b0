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
/// Opens the fate-card screen on its card bag, above the hunt.
inline constexpr Notification<> OPEN_CARD_MGR{"SkillCardMediator.OPEN_CARD_MGR"};
/// Opens the feeding panel for a card.
inline constexpr Notification<std::shared_ptr<SkillVo>> SHOW_SKILL_STRENGTH{
    "SkillCardMediator.SHOW_SKILL_STRENGTH"};
inline constexpr Notification<> SHOW_ACTIVE_SKILL_PANEL{"SkillCardMediator.SHOW_ACTIVE_SKILL_PANEL"};
inline constexpr Notification<> HIDE_ACTIVE_SKILL_PANEL{"SkillCardMediator.HIDE_ACTIVE_SKILL_PANEL"};
inline constexpr Notification<> SHOW_CARD_HUNT{"HuntMinggeMediator.SHOW_CARD_HUNT"};

} // namespace tessarune::skill
