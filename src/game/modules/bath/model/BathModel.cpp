/*
 * Holds the idle slots and works out what the screen shows of them: times left, yield so far and
 * display order. Times are derived on demand from the reported seconds and the moment of the
 * report, so nothing has to be updated as the clock runs.
 */
#include "game/modules/bath/model/BathModel.h"

#include "game/global/common/Lang.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/Countdown.h"
#include "platform/formats/Convert.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr int DEFAULT_YIELD = 10;

std::int64_t millisLeft(std::int64_t seconds, std::int64_t since)
{
    return std::max<std::int64_t>(0, Countdown::millisLeft(seconds, since));
}

} // namespace

BathModel& DataModelProxy::bathModel()
{
    return model<BathModel>();
}

std::int64_t BathHeadVo::currentRemainTime() const
{
    return millisLeft(remainTime, startTime);
}

std::int64_t BathHeadVo::currentProtectTime() const
{
    return millisLeft(protectedTime, startTime);
}

std::int64_t BathHeadVo::elapsedTime() const
{
    return std::max<std::int64_t>(0, SPA_TIME - currentRemainTime());
}

std::int64_t BathCellVo::yieldSoFar() const
{
    // The division drops the unfinished minute: 150,000 ms at 10 a minute gives 150000 / 60000 =
    // 2, so 20.
    return produce * (roleA.elapsedTime() / (roundTime * 1000));
}

std::string BathCellVo::gainName() const
{
    if (type == TYPE_EXP)
        return Lang::EXP();
    return type == TYPE_SILVER ? "银两" : "声望";
}

int BathModel::getProdueValue(int modelId, int level)
{
    const StaticRow row = resources()
                              .getStaticData("xinanvpoolrelations")
                              .findWhere({{"poolBaseId", modelId}, {"roleHeroLevel", level}});
    return row ? row.integer("value") : DEFAULT_YIELD;
}

BathCellVo& BathModel::readModel(BathCellVo& cell)
{
    // Without a row the cell keeps the type and quality it came with.
    if (const StaticRow row = resources().findStaticData("xinanvpoolbase", cell.modelId)) {
        cell.type = row.integer("poolType");
        cell.quality = row.integer("quity");
    }
    return cell;
}

std::vector<BathCellVo> BathModel::sortedCells() const
{
    std::vector<BathCellVo> cells = cellMap.values();
    std::ranges::stable_sort(cells, {}, [](const BathCellVo& cell) {
        // Quality is negated so that the highest comes first while the rest ascends. The uuid is
        // compared as a number, which puts "9" before "10".
        return std::tuple(-cell.quality, cell.type, toInt64(cell.uuid));
    });
    return cells;
}

} // namespace tessarune
