/*
 * Holds what the beast's model derives rather than receives: the properties that the static table
 * gives for a level, and the uses left under a limit.
 */
#include "game/modules/hougong/model/HougongData.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"

#include <limits>

namespace tessarune {

namespace {

// Pairs each key of `props` with its table column. The keys are not contiguous, 8 to 11 being
// absent, so they cannot be replaced by an index.
constexpr std::pair<int, std::string_view> PROPERTY_COLUMNS[] = {
    {1, "commonAtk"},           {2, "magicAtk"}, {3, "commonDef"},   {4, "magicDef"},
    {5, "explosionAtk"},        {6, "dodge"},    {7, "hit"},         {12, "hp"},
    {13, "noExplostionAtkAtt"}, {14, "parry"},   {15, "relieveDef"}, {16, "speed"},
};

} // namespace

HougongData& DataModelProxy::beastModel()
{
    return model<HougongData>();
}

// Fills `vo` from the row of its level. When the table has no such row, `vo` keeps what it held
// before.
MaidservantVo& HougongData::readModel(MaidservantVo& vo)
{
    const StaticRow row = resources().getStaticData("maidservantnew").findWhere({{"level", vo.level}});
    if (!row)
        return vo;

    vo.modelId = row.id();
    vo.name = row.text("name");
    vo.desc = row.text("des");
    vo.maxExp = row.integer("upLevelExp");
    vo.quality = row.integer("quality");
    vo.avatarId = row.integer("avatarId");
    vo.bodyImage = row.text("bodyImage");
    vo.invadeImage = row.text("invadeImage");
    vo.blackImage = row.text("blackImage");
    for (const auto& [key, column] : PROPERTY_COLUMNS)
        vo.props[key] = row.integer(column);
    return vo;
}

// Subtracts in 64 bits so that extreme values cannot overflow, then clamps to the range of `int`
// from 0 up. A limit of 5 with 3 used gives 2, and with 7 used gives 0 instead of -2.
int HougongData::remaining(int limit, int used)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{limit} - used, 0, std::numeric_limits<int>::max()));
}

} // namespace tessarune
