/*
 * Turns rows of the table "heroupgrade" into shared records, and entry-talent codes into text. The
 * first request for a hero's record reads all its grades into a cache, and later requests are
 * answered from there. getHeroGradeData goes past that cache and searches the table on each call.
 */
#include "game/modules/roleinfo/model/HeroUpGradeModel.h"

#include "game/global/manager/ResManager.h"
#include "game/global/utils/PropsKeyUtil.h"
#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

constexpr std::string_view DEBUT_TARGETS[] = {"自身", "前排", "后排", "全体"};
constexpr int TARGET_SELF = 1;
constexpr int VALUE_IN_POINTS = 1;

struct GradeCache : Service<GradeCache> {
    HashMap<int, HeroUpgradeVo> heroes;
};

UpGradeVo readGrade(const StaticRow& row)
{
    return {
        .grade = row.integer("grade"),
        .consumeCurrencyType = row.integer("consumeCurrencyType"),
        .consumeCurrencyValue = row.integer("consumeCurrencyValue"),
        .debut = row.text("debut"),
        .tianfu = row.integer("tianfu"),
        .nuqi = row.integer("nuqi"),
        .remainNuqi = row.integer("remainNuqi"),
        .attackAdd = row.text("attackAdd"),
        .relive = row.integer("relive"),
    };
}

HeroUpgradeVo readHero(int heroId)
{
    HeroUpgradeVo hero;
    hero.heroId = heroId;
    // Grade 0 is not read, so a request for it finds no record, just like a grade whose row is
    // missing.
    for (int grade = 1; grade <= HeroUpGradeModel::MAX_GRADE; ++grade) {
        if (const StaticRow row = HeroUpGradeModel::getHeroGradeData(heroId, grade))
            hero.gradeMap.put(grade, std::make_shared<const UpGradeVo>(readGrade(row)));
    }
    return hero;
}

} // namespace

std::shared_ptr<const UpGradeVo> HeroUpGradeModel::getGradeVo(int heroId, int grade)
{
    auto& heroes = GradeCache::getInstance().heroes;
    // A hero without rows is stored too, with an empty map, so the table is not searched for it
    // again.
    if (!heroes.containsKey(heroId))
        heroes.put(heroId, readHero(heroId));
    return heroes.find(heroId)->gradeMap.getValue(grade);
}

StaticRow HeroUpGradeModel::getHeroGradeData(int heroId, int grade)
{
    return resources().getStaticData("heroupgrade").findWhere({{"heroId", heroId}, {"grade", grade}});
}

std::string HeroUpGradeModel::getDebut(std::string_view parseValue)
{
    // The text between the first two bars holds the fields. A plain "0" has no such part, falls
    // short of four fields and gives an empty result.
    const std::vector<std::string> fields = split(part(parseValue, "|", 1), ":");
    if (fields.size() < 4)
        return {};

    const int target = toInt(fields[0]);
    // Targets count from 1 and the array from 0. A target outside 1 to 4 only leaves this word
    // empty; the rest is still written.
    const std::string_view who =
        target >= 1 && target <= std::ssize(DEBUT_TARGETS) ? DEBUT_TARGETS[target - 1] : "";
    const std::string stat = PropsKeyUtil::getRolePropKeyStr(toInt(fields[1]));
    // Kind 1 is a flat amount and any other kind a percentage: for target 2, value 15 and kind 2
    // the text is "增加前排武将", the stat's name and "15%".
    const std::string value = fields[2] + (toInt(fields[3]) == VALUE_IN_POINTS ? "" : "%");
    if (target == TARGET_SELF)
        return fmt::format("{}{}+{}", who, stat, value);
    return fmt::format("增加{}武将{}{}", who, stat, value);
}

} // namespace tessarune
