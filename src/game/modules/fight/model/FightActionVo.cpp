/*
 * Answers questions about a replay step that its raw fields don't hold directly. The skill queries
 * share one lookup in the skill table, which treats a normal attack and id 0 as no skill, and each
 * turns a missing row into its own default. The death list is worked out from the hit points left
 * after the step.
 */
#include "game/modules/fight/model/FightActionVo.h"

#include "game/global/utils/CommonUtil.h"
#include "game/modules/fight/model/FightConst.h"
#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

bool namesASkill(int skillId)
{
    return skillId != 0 && skillId != FightConst::NORMAL_ATTACK;
}

/// None without a row; a row that lacks the column counts as 0.
std::optional<int> skillCell(int skillId, std::string_view column)
{
    const StaticRow row = namesASkill(skillId) ? CommonUtil::getSkillObj(skillId) : StaticRow();
    return row ? std::optional(toInt(row.find(column).value_or(""))) : std::nullopt;
}

} // namespace

std::optional<int> FightActionVo::useSkillAvatarId() const
{
    return skillCell(useSkillId, "avatarId");
}

int FightActionVo::useSkillPlayType() const
{
    return skillCell(useSkillId, "playType").value_or(-1);
}

int FightActionVo::skillHitType() const
{
    // No skill gives 0, a skill without a row gives 1, and otherwise the row's own value counts.
    return namesASkill(useSkillId) ? skillCell(useSkillId, "attriType").value_or(1) : 0;
}

std::vector<std::string> FightActionVo::deaths() const
{
    // A death step names its actor alone; its other changes are not looked at.
    if (isDie)
        return {id};
    std::vector<std::string> uids;
    // Hit points are totals after the step, so 0 means dead. A uid at 0 in both lists is returned
    // twice.
    for (const Change& change : buffHpChangeArr) {
        if (change.value == 0)
            uids.push_back(change.uid);
    }
    for (const Hit& hit : beAttackedList) {
        if (hit.hp == 0)
            uids.push_back(hit.uid);
    }
    return uids;
}

} // namespace tessarune
