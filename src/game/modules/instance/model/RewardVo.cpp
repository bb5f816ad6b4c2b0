/*
 * Turns a table row into a reward by cutting each list of value and chance pairs down to its
 * values; cards and fragments keep the whole list, gold and soul a single number.
 */
#include "game/modules/instance/model/RewardVo.h"

#include "core/utils/StaticTable.h"
#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

/// The values of a list such as "7:10|9:5", without their chances.
std::vector<int> valuesOf(const std::string& list)
{
    std::vector<int> values;
    for (const std::string& entry : splitList(list, "|"))
        values.push_back(toInt(part(entry, ":", 0)));
    return values;
}

// The last entry wins, so "7:10|9:5" gives 9. A list without values gives 0, which the drop
// display treats as nothing to show.
int lastValueOf(const std::string& list)
{
    const std::vector<int> values = valuesOf(list);
    return values.empty() ? 0 : values.back();
}

} // namespace

RewardVo RewardVo::makeRewardVo(const StaticRow& row)
{
    if (!row)
        return {};
    return {.exp = row.integer("rewardExp"),
            .sliver = row.integer("rewardSilver"),
            .dropYuanbao = lastValueOf(row.text("rewardGold")),
            .dropHun = lastValueOf(row.text("dropHun")),
            .dropCards = valuesOf(row.text("rewardSkills")),
            .dropFragments = valuesOf(row.text("rewardSkillClipsList"))};
}

} // namespace tessarune
