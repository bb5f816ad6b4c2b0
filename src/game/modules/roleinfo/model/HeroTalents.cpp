/*
 * Builds the texts of a hero's talents, each with the grade that unlocks it and whether the hero
 * has reached that grade. The texts come from the hero's skills, from the upgrade rows of certain
 * grades and from fixed sentences. Talents still out of reach are listed as well.
 */
#include "game/modules/roleinfo/model/HeroTalents.h"

#include "game/global/manager/ResManager.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/roleinfo/model/HeroUpGradeModel.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"

#include <fmt/core.h>

namespace tessarune {

namespace {

constexpr int DEBUT_GRADE = 2;
constexpr int RAGE_GRADE = 5;
constexpr int GOD_GRADE = HeroUpGradeModel::GOD_GRADE;
constexpr int PEERLESS_GRADE = 15;
constexpr int HOLY_GRADE = HeroUpGradeModel::MAX_GRADE;

constexpr int FULL_RAGE = 100;
constexpr char ENTERS_ENRAGED[] = "进入战斗，怒气+100（第一回合即可释放必杀技能）";
constexpr char STAYS_ENRAGED[] = "释放技能后，怒气+100，无限释放必杀技";

// A missing row gives an empty text, so the skill's title still appears.
std::string describe(const StaticRow& tianfu)
{
    return tianfu ? SkillUtil::getTianfuDesc(tianfu.integer("attriType"), tianfu.text("parseValue")) : "";
}

std::string describeDebut(const UpGradeVo& row)
{
    // The fixed sentence needs both a debut of "0" and a rage of 100; otherwise the debut's own
    // text is used.
    return row.debut == "0" && row.nuqi == FULL_RAGE ? ENTERS_ENRAGED : HeroUpGradeModel::getDebut(row.debut);
}

} // namespace

std::vector<HeroTalent> talentsOf(const RoleVo& role)
{
    std::vector<HeroTalent> talents;
    const auto add = [&](int grade, std::string title, std::string desc) {
        talents.push_back({std::move(title), std::move(desc), grade, role.grade >= grade});
    };
    // Looks up the row of the talent's grade, not the hero's present one, so values of locked
    // talents can be shown.
    const auto rowOf = [&](int grade) { return HeroUpGradeModel::getGradeVo(role.modelId, grade); };

    const StaticRow finisher = CommonUtil::getRoleSkillObj(role, true);
    add(0, "默认技能：", describe(CommonUtil::getRoleSkillObj(role, false)));
    add(0, "必杀技能：" + finisher.find("name").value_or(""), describe(finisher));
    if (const auto row = rowOf(DEBUT_GRADE))
        add(DEBUT_GRADE, "登场天赋：", describeDebut(*row));
    // If both values are 100, the lasting effect wins and the entry text is not shown.
    if (const auto row = rowOf(RAGE_GRADE); row && (row->remainNuqi == FULL_RAGE || row->nuqi == FULL_RAGE))
        add(RAGE_GRADE, "怒火觉醒：", row->remainNuqi == FULL_RAGE ? STAYS_ENRAGED : ENTERS_ENRAGED);
    add(GOD_GRADE, "封神绝技：", "每一次攻击，伤害额外增加8%~45%");
    if (const auto row = rowOf(PEERLESS_GRADE); row && row->tianfu > 0)
        add(PEERLESS_GRADE, "无双必杀：", describe(resources().findStaticData("tianfu", row->tianfu)));
    if (const auto row = rowOf(HOLY_GRADE); row && row->relive > 0)
        add(HOLY_GRADE, "圣将技能：", fmt::format("战斗中死亡可以复活一次，复活后生命值为{}%", row->relive));
    return talents;
}

std::string unlockLabel(int grade)
{
    // The two special grades are tested first, since the last line would otherwise give them a
    // numbered label. Grade 5 becomes 武将+5, and higher grades count on from GOD_GRADE.
    if (grade == GOD_GRADE)
        return "[封神]";
    if (grade == HOLY_GRADE)
        return "[封圣]";
    return grade < GOD_GRADE ? fmt::format("武将+{}", grade) : fmt::format("[神]+{}", grade % GOD_GRADE);
}

} // namespace tessarune
