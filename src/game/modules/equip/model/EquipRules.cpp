/*
 * Holds the sorting, filtering, limits and prices behind the equipment panels, as functions
 * without state of their own. The list functions work on their own vector of shared records, so
 * the panels can cut or keep the result freely.
 */
#include "game/modules/equip/model/EquipRules.h"

#include "game/global/common/Constants.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillModel.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"

#include <algorithm>
#include <tuple>

namespace tessarune {

namespace EquipRules {

int rowLimit(int kind, bool isForSelect)
{
    return kind == Constants::EQUIP_ALL && !isForSelect ? 100 : 50;
}

std::vector<std::shared_ptr<SkillVo>> managementList(int kind)
{
    // Keys compare from left to right and false sorts before true, so numbers are negated to put
    // the highest first. Within one quality, a worn piece of level 1 comes before an unworn one of
    // level 9; equal keys keep the model's order.
    auto pieces = dataProxy().skillcardModel().getEquipList(kind);
    std::ranges::stable_sort(pieces, {}, [](const auto& piece) {
        return std::tuple(-piece->quality, !piece->isWorn(), -piece->skillLv);
    });
    return pieces;
}

std::vector<std::shared_ptr<SkillVo>> pickerList(int kind, const std::string& wornUid)
{
    auto pieces = dataProxy().skillcardModel().getEquipList(kind);
    std::ranges::stable_sort(pieces, {}, [&wornUid](const auto& piece) {
        return std::tuple(piece->id != wornUid, -piece->quality, !piece->isOwnerless(), -piece->skillLv);
    });
    return pieces;
}

std::vector<std::shared_ptr<SkillVo>> twinsOf(int modelId, const std::string& ownUid)
{
    auto pieces = dataProxy().skillList;
    std::erase_if(pieces,
                  [&](const auto& piece) { return piece->model() != modelId || piece->id == ownUid; });
    return pieces;
}

// The first obstacle found is the one reported, silver before the level limits. Silver equal to
// the price is enough, and a piece at the main role's own level is refused.
std::string_view strengthenObstacle(const SkillVo& piece, const RoleVo& mainRole)
{
    if (SkillUtil::getEquipCardValue(piece.quality, piece.equipStrengthLevel) > mainRole.getSilver())
        return "银两不足";
    if (piece.equipStrengthLevel >= mainRole.getLevel())
        return "强化等级不能超过主将等级";
    if (piece.equipStrengthLevel >= SkillUtil::getCardMaxLevel(piece.skillType, Constants::CARD_EQUIP))
        return "已经强化到最大等级";
    return {};
}

Refinement refinementOf(const SkillVo& piece, const SkillVo* eaten)
{
    const int own = std::min(piece.equipGradeLevel(), MAX_GRADE);
    const int other = eaten ? std::clamp(eaten->equipGradeLevel(), 0, MAX_GRADE) : 0;
    // Grades 3 and 2 give 3 + 2 + 1 = 6, priced from 3 to 6; grades 6 and 4 stop at 9. A null
    // piece counts as grade 0, so it still raises the grade by one.
    const int grade = std::min(own + other + 1, MAX_GRADE);
    return {.level = std::max(piece.equipStrengthLevel, eaten ? eaten->equipStrengthLevel : 0),
            .grade = grade,
            .silver = SkillUtil::getEquipUpgradeSliver(piece.quality, std::max(own, other), grade)};
}

} // namespace EquipRules

} // namespace tessarune
