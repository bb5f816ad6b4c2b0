/*
 * Answers questions about heroes, skills, levels and arena ranks from the static tables, and lists
 * the owned heroes. The main role and the other heroes have separate attribute tables with
 * different key columns, so `attributeTable` and `modelColumn` must be given the same `isMain`.
 * `getLevelMaxExp` and `getRoleLevel` read the same table, in which a level's row holds the
 * experience needed to reach it. `getRankReward` turns the row from `getRankRewardObj` into text,
 * or uses a formula when there is none.
 */
#include "game/global/common/Lang.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "game/modules/roleinfo/model/RoleVo.h"

#include <fmt/core.h>

#include <algorithm>

namespace tessarune::CommonUtil {

namespace {

constexpr int TOP_LEVEL = 120;
// Used by `getRoleSkillObj` when the hero's row names no skill.
constexpr std::string_view DEFAULT_TALENT = "5050";

struct Talent {
    std::string_view column;
    std::string_view name;
};

/// The first of these that is above 0 names a hero's talent.
constexpr Talent TALENTS[] = {
    {"force", "物穿"}, {"wise", "法穿"},     {"commonDef", "物抗"},    {"magicDef", "法抗"},
    {"stun", "击晕"},  {"strength", "抗晕"}, {"explosionAtk", "暴击"}, {"noExplostionAtkAtt", "韧性"},
    {"dodge", "闪避"}, {"hit", "命中"},      {"parry", "反弹"},        {"relieveDef", "吸血"},
};

StaticTable attributeTable(bool isMain)
{
    return resources().getStaticData(isMain ? "roleattribute" : "herosattribute");
}

std::string_view modelColumn(bool isMain)
{
    return isMain ? "roleId" : "heroId";
}

/// What the arena pays the ranks that its table does not cover.
std::int64_t unlistedRankSilver(std::int64_t rank)
{
    // Falls by 35 a rank down to a floor of 1000: rank 51 gets 65000 - 35 = 64965, rank 1878 gets
    // 1020, and from rank 1879 on it is 1000. The 64-bit type keeps the product from overflowing
    // for large ranks.
    return std::max<std::int64_t>(65000 - (rank - 50) * 35, 1000);
}

} // namespace

StaticRow getSkillObj(const RowKey& id)
{
    // The order decides when an id is in more than one table: the first hit wins.
    for (const std::string_view table : {"tianfu", "skills", "hougongskills"}) {
        if (StaticRow row = resources().findStaticData(table, id))
            return row;
    }
    return {};
}

StaticRow getRoleSkillObj(const RoleVo& roleVo, bool isTianfu)
{
    const StaticRow hero = resources().findStaticData("heros", roleVo.modelId);
    const auto id = hero.find(isTianfu ? "tianfuSkillId" : "initSkill");
    // The fallback applies to either column, so a missing first skill also gives the default
    // talent's row.
    return resources().findStaticData("tianfu", id.value_or(std::string(DEFAULT_TALENT)));
}

std::string getRoleBodayImage(const RoleVo& rolevo)
{
    // The main role's pictures are in a table of their own.
    return resources().getStaticData(rolevo.isMain ? "role" : "heros", rolevo.modelId, "bodyImage");
}

std::string getRoleTianfu(const RoleVo& roleVo)
{
    // The table keeps an index of this look-up, so the label needs no cache of its own.
    const StaticRow row =
        attributeTable(roleVo.isMain).findWhere({{modelColumn(roleVo.isMain), roleVo.modelId}});
    // The order of `TALENTS` decides when several columns are above 0. A missing row falls through
    // to the "none" label.
    for (const Talent& talent : TALENTS) {
        if (row && row.integer(talent.column) > 0)
            return fmt::format("{}+{}", talent.name, row.integer(talent.column));
    }
    return "无";
}

StaticRow getSelfAttributeObj(int modelId, int level, bool isMain)
{
    // Both columns are needed, as a model has a row for each level.
    return attributeTable(isMain).findWhere({{modelColumn(isMain), modelId}, {"level", level}});
}

StaticRow getHeroGradeData(int modelId, int grade)
{
    return resources().getStaticData("heroupgrade").findWhere({{"heroId", modelId}, {"grade", grade}});
}

int getLevelMaxExp(int lv)
{
    const StaticTable levels = resources().getStaticData("levelup");
    // The cost of leaving level `lv` is in the row of `lv` + 1. At the last level there is no such
    // row, so its own is used, and without either the result is 0.
    const StaticRow next = levels.find(std::int64_t{lv} + 1);
    const StaticRow row = next ? next : levels.find(lv);
    return row ? row.integer("exp") : 0;
}

int getRoleLevel(int startLv, std::int64_t exp)
{
    const StaticTable levels = resources().getStaticData("levelup");
    int level = startLv;
    // Spends the experience level by level. From level 3 with 250, if levels 4 and 5 cost 100 and
    // 120, 30 remain and level 5 is reached, provided level 6 costs more than 30. Exactly enough
    // is enough. A start at `TOP_LEVEL` or above comes back unchanged.
    for (; level < TOP_LEVEL; ++level) {
        const StaticRow next = levels.find(level + 1);
        // A gap in the table ends the climb just as too little experience does.
        if (!next || exp < next.integer("exp"))
            break;
        exp -= next.integer("exp");
    }
    return level;
}

StaticRow getRankRewardObj(int rank)
{
    for (const StaticRow& row : resources().getStaticData("jingjiAwards").rows()) {
        // Both ends of the range belong to it.
        if (row.integer("beginPostion") <= rank && rank <= row.integer("endPostion"))
            return row;
    }
    return {};
}

std::string getRankReward(int rank)
{
    const StaticRow row = getRankRewardObj(rank);
    // Not an error: ranks outside the table are paid by the formula.
    if (!row)
        return Lang::SLIVER() + std::to_string(unlistedRankSilver(rank));

    std::string text;
    // Rewards of 0 are left out of the text. Silver is shortened by `moneyFormat`, while gold and
    // reputation are written in full.
    if (const int silver = row.integer("silverAward"); silver > 0)
        text += "银两×" + moneyFormat(silver);
    if (const int gold = row.integer("goldAward"); gold > 0)
        text += HtmlTool::getFont(Lang::YUAN_BAO() + std::to_string(gold), 22, "#ffcc00");
    if (const int reputation = row.integer("xiuweiAward"); reputation > 0)
        text += "，声望×" + std::to_string(reputation);
    return text;
}

std::vector<std::shared_ptr<RoleVo>> getHeroList()
{
    // A separate list, so removing and sorting leave the map alone, but its pointers lead to the
    // same heroes.
    auto heroes = dataProxy().heroMap.values();
    std::erase_if(heroes, [](const auto& hero) { return hero->isMain; });
    // Heroes equal in both quality and model id, such as duplicates, keep the order in which the
    // map gave them.
    std::ranges::stable_sort(heroes, [](const auto& left, const auto& right) {
        if (left->quality() != right->quality())
            return left->quality() > right->quality();
        return left->modelId < right->modelId;
    });
    return heroes;
}

} // namespace tessarune::CommonUtil
