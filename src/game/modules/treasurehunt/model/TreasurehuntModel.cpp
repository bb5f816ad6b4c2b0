/*
 * Gives access to the exploration model and works out the wait for its next charge.
 */
#include "game/modules/treasurehunt/model/TreasurehuntModel.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/Countdown.h"

namespace tessarune {

TreasurehuntModel& DataModelProxy::xunbaoModel()
{
    return model<TreasurehuntModel>();
}

std::int64_t TreasurehuntModel::secondsToNext() const
{
    // Told 360 seconds, it gives 260 after 100.
    return std::max<std::int64_t>(0, Countdown::secondsLeft(recevieRemainTimes, recevieTimer));
}

} // namespace tessarune
