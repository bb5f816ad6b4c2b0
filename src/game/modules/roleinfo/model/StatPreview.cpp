/*
 * Computes pairs of present and future values for three screens. advancing and absorbing scale the
 * hero's base row by a level factor and a power of the grade, and differ in which of the two they
 * vary. deifying starts from the attributes at the current level and applies the bonuses of the
 * grade rows instead. Every value is cut to a whole number only at the end.
 */
#include "game/modules/roleinfo/model/StatPreview.h"

#include "game/global/common/Constants.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/formats/Convert.h"

#include <cmath>

namespace tessarune::StatPreview {

namespace {

constexpr double GAIN_PER_GRADE = 1.071;

double levelFactor(int level)
{
    // Level 1 gives 1 and level 11 gives 2, so each level adds a tenth of the base. The 9.0 keeps
    // the division from dropping the fraction.
    return (level + 9.0) / 10;
}

const char* attackColumn(const RoleVo& role)
{
    return role.occupation() == Constants::JOB_HUN_SHI ? "magicAtk" : "commonAtk";
}

} // namespace

std::vector<Stat> advancing(const RoleVo& role)
{
    const StaticRow base = JiuguanModel::getHeroPropObj(1, role.modelId);
    if (!base)
        return {};
    const auto stat = [&](const char* label, const char* column) {
        const auto at = [&](double grade) {
            // A base of 100 at level 11 and grade 1 gives 100 * (2 * 1.071) = 214.2, shown as 214.
            return toInt(base.integer(column) *
                         (levelFactor(role.getLevel()) * std::pow(GAIN_PER_GRADE, grade)));
        };
        return Stat{label, at(role.grade), at(role.grade + 1.0)};
    };
    return {stat("生命：", "hp"), stat("攻击：", attackColumn(role)), stat("速度：", "quick")};
}

std::vector<Stat> absorbing(const RoleVo& role, int targetLevel)
{
    const StaticRow base = JiuguanModel::getHeroPropObj(1, role.modelId);
    if (!base)
        return {};
    const auto stat = [&](const char* label, const char* column) {
        const auto at = [&](int level) {
            // Multiplied from the left, whereas advancing joins the two factors first. The last
            // binary digit can differ between the two, and near a whole number toInt can make that
            // a difference of one.
            return toInt(base.integer(column) * levelFactor(level) * std::pow(GAIN_PER_GRADE, role.grade));
        };
        return Stat{label, at(role.getLevel()), at(targetLevel)};
    };
    return {stat("攻击：", "commonAtk"), stat("生命：", "hp"), stat("速度：", "quick")};
}

std::vector<Stat> deifying(const RoleVo& role)
{
    const StaticRow base = CommonUtil::getSelfAttributeObj(role.modelId, role.getLevel(), role.isMain);
    const StaticRow before = CommonUtil::getHeroGradeData(role.modelId, role.grade);
    const StaticRow after = CommonUtil::getHeroGradeData(role.modelId, role.grade + 1);
    // A missing row for the present grade counts as no bonus, but without the next grade's row
    // there is nothing to foretell.
    if (!base || !after)
        return {};
    const auto stat = [&](const char* label, const char* column) {
        const auto with = [&](const StaticRow& grade) {
            // The grade's bonus is in thousandths: a base of 2000 with 250 gives 2000 * 1.25 =
            // 2500.
            return toInt(base.integer(column) * (1 + (grade ? grade.integer(column) : 0) / 1000.0));
        };
        return Stat{label, with(before), with(after)};
    };
    return {stat("生命：", "hp"), stat("攻击：", attackColumn(role)), stat("物防：", "commonDef"),
            stat("法防：", "magicDef"), stat("速度：", "quick")};
}

} // namespace tessarune::StatPreview
