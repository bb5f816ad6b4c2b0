/*
 * Loads the level-up awards from their static table once, then records which are claimed as the
 * server reports them. Callers share the award objects, so a mark set in `reset` is seen by all
 * who hold one.
 */
#include "game/modules/reward/model/LevelUpAwardModel.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

LevelAwardVo readAward(const StaticRow& row)
{
    const std::string item = row.text("itemAward");
    return {.id = row.integer("id"),
            .level = row.integer("level"),
            .silverAward = row.integer("silverAward"),
            .goldAward = row.integer("goldAward"),
            .reputationAward = row.integer("reputationAward"),
            .itemAward = item,
            .itemTemplateId = toInt(part(item, "_", 0)),
            .itemNum = toInt(part(item, "_", 1))};
}

} // namespace

LevelUpAwardModel& DataModelProxy::levelAwardModel()
{
    return model<LevelUpAwardModel>();
}

LevelUpAwardModel::LevelUpAwardModel()
{
    for (const StaticRow& row : resources().getStaticData("levelUpAward").rows()) {
        // Rows with level 0 are left out, so their ids are unknown to `getLevelAwardVo`.
        if (row.integer("level") != 0)
            awards_.put(row.integer("id"), std::make_shared<LevelAwardVo>(readAward(row)));
    }
}

void LevelUpAwardModel::reset(std::string_view claimed)
{
    for (const int id : splitInts(claimed, "|")) {
        // Unknown ids and id 0 are skipped, and a repeated id changes nothing.
        if (const auto award = getLevelAwardVo(id); award && id != 0)
            award->hadGeted = true;
    }
}

} // namespace tessarune
