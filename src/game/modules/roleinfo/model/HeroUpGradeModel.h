#pragma once

#include "core/utils/HashMap.h"
#include "core/utils/StaticTable.h"

#include <memory>
#include <string>

namespace tessarune {

/// What one grade of one hero costs and unlocks.
struct UpGradeVo {
    int grade = 0;
    int consumeCurrencyType = 0;
    int consumeCurrencyValue = 0;
    /// The entry talent, or "0".
    std::string debut;
    /// The row of "tianfu" that it unlocks, or 0.
    int tianfu = 0;
    /// Rage on entering a battle, and rage left after the finishing skill.
    int nuqi = 0;
    int remainNuqi = 0;
    std::string attackAdd;
    /// The percentage of hit points with which the hero revives once, or 0.
    int relive = 0;
};

/// All the grades of one hero.
struct HeroUpgradeVo {
    int heroId = 0;
    HashMap<int, std::shared_ptr<const UpGradeVo>> gradeMap;
};

/// Reads the table "heroupgrade", once for each hero.
class HeroUpGradeModel {
public:
    HeroUpGradeModel() = delete;

    /// The steps to these two grades, deifying and sanctifying, are paid in materials.
    static constexpr int GOD_GRADE = 10;
    static constexpr int MAX_GRADE = 20;

    /// Null when the hero has no row for the grade.
    static std::shared_ptr<const UpGradeVo> getGradeVo(int heroId, int grade);
    static StaticRow getHeroGradeData(int heroId, int grade);
    /// Describes an entry talent, "|target:key:value:kind|"; empty when the text is not one.
    static std::string getDebut(std::string_view parseValue);
};

} // namespace tessarune
